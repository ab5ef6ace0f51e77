// What every vesk-convert fuzz body checks of the converter's texts.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vesk::fuzz {

// A broken promise. The fuzzer needs an abort; the corpus test defines
// VESK_FUZZ_THROW to hear of each one, file by file, and go on.
struct BrokenPromise : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void fail(const char* target, const std::string& what) {
#ifdef VESK_FUZZ_THROW
    throw BrokenPromise(std::string(target) + " fuzz: " + what);
#else
    std::fprintf(stderr, "%s fuzz: %s\n", target, what.c_str());
    std::abort();
#endif
}

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF),
// written apart from the converter's own decoder so that the two can differ.
inline bool isValidUtf8(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size()) {
        const auto b = static_cast<unsigned char>(t[i]);
        std::size_t n = 0;
        unsigned long cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            n = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 2;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 3;
            cp = b & 0x07;
        } else {
            return false;
        }
        if (i + n >= t.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto c = static_cast<unsigned char>(t[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// Every line of a diagnostic text starts with the program's name and ends
// with a line end: no input byte broke a message in two.
inline bool diagnosticsWellFormed(std::string_view err) {
    std::size_t at = 0;
    while (at < err.size()) {
        const std::size_t end = err.find('\n', at);
        if (end == std::string_view::npos) return false;
        if (err.substr(at, 14) != "vesk-convert: ") return false;
        at = end + 1;
    }
    return true;
}

inline std::size_t countLines(std::string_view t) {
    std::size_t n = 0;
    for (char c : t)
        if (c == '\n') ++n;
    return n;
}

}  // namespace vesk::fuzz
