#include "terminal/capability_strings.h"

#include <cstring>

namespace vesk {

bool takesIntegers(const char* s, int count) {
    if (s == nullptr) return false;
    for (const char* p = s; *p != '\0'; ++p) {
        if (*p != '%') continue;
        ++p;
        switch (*p) {
            case '\0':
                return true;  // a lone % at the end prints nothing
            case 'p':
                if (p[1] < '1' || p[1] > '9' || p[1] - '0' > count) return false;
                ++p;
                break;
            case 'l':  // strlen of a parameter
            case 's':
                return false;
            case 'P':
            case 'g':
                // Variables hold integers here, since no string comes in.
                if (p[1] == '\0') return false;
                ++p;
                break;
            case '\'':
                if (p[1] == '\0' || p[2] != '\'') return false;
                p += 2;
                break;
            case '{': {
                const char* close = std::strchr(p, '}');
                if (close == nullptr) return false;
                for (const char* d = p + 1; d < close; ++d)
                    if (*d < '0' || *d > '9') return false;
                p = close;
                break;
            }
            default: {
                // printf-like: %[[:]flags][width[.precision]]conversion.
                const char* q = p;
                if (*q == ':') ++q;
                const bool flags = q != p;
                while (flags && (*q == '-' || *q == '+' || *q == '#' || *q == ' '))
                    ++q;
                while ((*q >= '0' && *q <= '9') || *q == '.')
                    ++q;
                if (*q == 's') return false;
                if (q != p) {
                    if (*q != 'd' && *q != 'o' && *q != 'x' && *q != 'X' && *q != 'c') return false;
                    p = q;
                }
                break;  // an operator or conversion on integers, or %%
            }
        }
    }
    return true;
}

std::optional<std::string> plainString(const char* s) {
    if (s == nullptr) return std::nullopt;
    std::string out;
    for (const char* p = s; *p != '\0'; ++p) {
        if (*p == '%') return std::nullopt;
        if (p[0] == '$' && p[1] == '<') {
            if (const char* close = std::strchr(p, '>')) {
                p = close;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

std::string withNumericKeypad(std::string s) {
    for (std::size_t at; (at = s.find("\x1b=")) != std::string::npos;)
        s.erase(at, 2);
    return s;
}

}  // namespace vesk
