// The output of a run: one buffer that every record is written into, and
// that is written out when it is full. A row is written through a cursor
// into room reserved for it, so that it costs no allocation and no check
// of the room per byte.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace vesk::convert {

class OutBuffer {
  public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {data_.get(), size_}; }
    void clear() { size_ = 0; }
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

// Writes into room reserved in an OutBuffer.
struct Cursor {
    char* p;

    void text(std::string_view s) {
        std::memcpy(p, s.data(), s.size());
        p += s.size();
    }
    void ch(char c) { *p++ = c; }
    void number(std::int64_t value) { p = std::to_chars(p, p + 20, value).ptr; }
};

// The most bytes Cursor::number writes.
constexpr std::size_t NumberBytes = 20;

}  // namespace vesk::convert
