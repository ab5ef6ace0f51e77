// A strict JSON syntax check for the converter's JSON Lines.
#pragma once

#include <cstddef>
#include <string_view>

namespace vesk::testing {

class JsonCheck {
  public:
    explicit JsonCheck(std::string_view text) : t_(text) {}
    bool valid() {
        ws();
        if (!value()) return false;
        ws();
        return i_ == t_.size();
    }

  private:
    bool value() {
        if (i_ >= t_.size()) return false;
        const char c = t_[i_];
        if (c == '{') return object();
        if (c == '[') return array();
        if (c == '"') return string();
        if (c == '-' || (c >= '0' && c <= '9')) return number();
        return word("true") || word("false") || word("null");
    }
    bool object() {
        ++i_;
        ws();
        if (peek('}')) return ++i_, true;
        for (;;) {
            ws();
            if (!string()) return false;
            ws();
            if (!peek(':')) return false;
            ++i_;
            ws();
            if (!value()) return false;
            ws();
            if (peek('}')) return ++i_, true;
            if (!peek(',')) return false;
            ++i_;
        }
    }
    bool array() {
        ++i_;
        ws();
        if (peek(']')) return ++i_, true;
        for (;;) {
            ws();
            if (!value()) return false;
            ws();
            if (peek(']')) return ++i_, true;
            if (!peek(',')) return false;
            ++i_;
        }
    }
    bool string() {
        if (!peek('"')) return false;
        ++i_;
        while (i_ < t_.size()) {
            const auto c = static_cast<unsigned char>(t_[i_]);
            if (c == '"') return ++i_, true;
            if (c < 0x20) return false;
            if (c == '\\') {
                ++i_;
                if (i_ >= t_.size()) return false;
                const char e = t_[i_];
                if (e == 'u') {
                    for (int k = 1; k <= 4; ++k) {
                        if (i_ + k >= t_.size() ||
                            !isxdigit(static_cast<unsigned char>(t_[i_ + k])))
                            return false;
                    }
                    i_ += 4;
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
            }
            ++i_;
        }
        return false;
    }
    bool number() {
        const std::size_t start = i_;
        if (peek('-')) ++i_;
        std::size_t digits = 0;
        while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9')
            ++i_, ++digits;
        return digits > 0 && i_ > start;
    }
    bool word(std::string_view w) {
        if (t_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }
    bool peek(char c) const { return i_ < t_.size() && t_[i_] == c; }
    void ws() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t'))
            ++i_;
    }

    std::string_view t_;
    std::size_t i_ = 0;
};

}  // namespace vesk::testing
