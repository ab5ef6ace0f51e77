// The output of a run: one buffer that every record is written into, and
// that is written out when it is full. A row is written through a cursor
// into room reserved for it, so that it costs no allocation and no check
// of the room per byte.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace vesk::convert {

class OutBuffer {
  public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {data_.get(), size_}; }
    void clear() { size_ = 0; }
    // Trades storage with other, so that a buffer written out can be
    // filled again while the other is written.
    void swap(OutBuffer& other) noexcept {
        data_.swap(other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }
    // Drops what follows the first n bytes.
    void truncate(std::size_t n) {
        if (n < size_) size_ = n;
    }

    // Room for n more bytes at the end; the bytes written there count once
    // commit is given the end of what was written.
    char* reserve(std::size_t n) {
        if (capacity_ - size_ < n) grow(n);
        return data_.get() + size_;
    }
    void commit(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }

    void append(std::string_view text) {
        char* p = reserve(text.size());
        if (!text.empty()) std::memcpy(p, text.data(), text.size());
        size_ += text.size();
    }
    void append(std::size_t count, char c) {
        std::memset(reserve(count), c, count);
        size_ += count;
    }
    void push_back(char c) { *reserve(1) = c, ++size_; }
    OutBuffer& operator+=(std::string_view text) {
        append(text);
        return *this;
    }

  private:
    void grow(std::size_t n) {
        std::size_t capacity = capacity_ < 4096 ? 4096 : capacity_;
        while (capacity - size_ < n)
            capacity *= 2;
        auto data = std::make_unique<char[]>(capacity);
        if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
        data_ = std::move(data);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0, capacity_ = 0;
};

// The two digits of 0..99, so that a number is written two digits a step.
inline constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes into room reserved in an OutBuffer. The pieces of a row are short:
// they are copied inline, in overlapping words, rather than through a call.
struct Cursor {
    char* p;

    void text(std::string_view s) {
        copy(p, s.data(), s.size());
        p += s.size();
    }
    void ch(char c) { *p++ = c; }
    // n spaces, as the text format pads its columns.
    void spaces(std::size_t n) {
        static constexpr std::string_view Blank = "                                ";
        for (; n > Blank.size(); n -= Blank.size())
            text(Blank);
        copy(p, Blank.data(), n);
        p += n;
    }
    [[gnu::always_inline]] void number(std::int64_t value) {
        if (value < 0) {
            *p++ = '-';
            unsignedNumber(0 - static_cast<std::uint64_t>(value));
        } else {
            unsignedNumber(static_cast<std::uint64_t>(value));
        }
    }
    // A number padded to width with zeros (after its sign) or blanks
    // (before it), the sign counted in the width.
    [[gnu::always_inline]] void padded(std::int64_t value, std::size_t width, char pad) {
        if (width <= 1) {
            number(value);
            return;
        }
        const std::uint64_t v =
            value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        const std::size_t length = digits(v) + (value < 0 ? 1 : 0);
        const std::size_t fill = width > length ? width - length : 0;
        if (pad == ' ') spaces(fill);
        if (value < 0) *p++ = '-';
        if (pad != ' ')
            for (std::size_t i = 0; i < fill; ++i)
                *p++ = '0';
        unsignedNumber(v);
    }
    [[gnu::always_inline]] void unsignedNumber(std::uint64_t v) {
        if (v < 10) {
            *p++ = static_cast<char>('0' + v);
            return;
        }
        if (v < 100) {
            std::memcpy(p, DigitPairs + 2 * v, 2);
            p += 2;
            return;
        }
        char* end = p + digits(v);
        char* q = end;
        // Four digits a step, their two pairs apart: a shorter chain of
        // divisions than a pair a step.
        while (v >= 10000) {
            const auto four = static_cast<std::uint32_t>(v % 10000);
            v /= 10000;
            q -= 4;
            std::memcpy(q, DigitPairs + 2 * (four / 100), 2);
            std::memcpy(q + 2, DigitPairs + 2 * (four % 100), 2);
        }
        if (v >= 100) {
            q -= 2;
            std::memcpy(q, DigitPairs + 2 * (v % 100), 2);
            v /= 100;
        }
        if (v >= 10) {
            q -= 2;
            std::memcpy(q, DigitPairs + 2 * v, 2);
        } else {
            *--q = static_cast<char>('0' + v);
        }
        p = end;
    }

  private:
    static std::size_t digits(std::uint64_t v) {
        std::size_t n = 1;
        for (; v >= 10000; v /= 10000)
            n += 4;
        return n + (v >= 10) + (v >= 100) + (v >= 1000);
    }
    static void copy(char* to, const char* from, std::size_t n) {
        if (n > 32) {
            std::memcpy(to, from, n);
        } else if (n >= 16) {
            char a[16], b[16];
            std::memcpy(a, from, 16);
            std::memcpy(b, from + n - 16, 16);
            std::memcpy(to, a, 16);
            std::memcpy(to + n - 16, b, 16);
        } else if (n >= 8) {
            std::uint64_t a, b;
            std::memcpy(&a, from, 8);
            std::memcpy(&b, from + n - 8, 8);
            std::memcpy(to, &a, 8);
            std::memcpy(to + n - 8, &b, 8);
        } else if (n >= 4) {
            std::uint32_t a, b;
            std::memcpy(&a, from, 4);
            std::memcpy(&b, from + n - 4, 4);
            std::memcpy(to, &a, 4);
            std::memcpy(to + n - 4, &b, 4);
        } else if (n > 0) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
    }
};

// A day as a range writes it: digits, perhaps after a minus sign. Such a
// text is the same as a CSV cell and inside a JSON string.
inline bool isNumberText(std::string_view s) {
    std::size_t i = !s.empty() && s.front() == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// The most bytes Cursor::number writes.
constexpr std::size_t NumberBytes = 20;

}  // namespace vesk::convert
