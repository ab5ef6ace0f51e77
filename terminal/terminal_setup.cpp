#include "terminal/terminal_setup.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vesk {

namespace {

// A whole number, at most 999999, or nothing.
std::optional<int> smallNumber(const char* s) {
    if (s == nullptr || *s == '\0') return std::nullopt;
    int value = 0;
    for (const char* p = s; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return std::nullopt;
        value = std::min(999999, value * 10 + (*p - '0'));
    }
    return value;
}

std::optional<std::string> environment(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? std::optional<std::string>(v) : std::nullopt;
}

void putBack(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

}  // namespace

WindowSize clampSize(WindowSize size) {
    return {std::clamp(size.height, 1, MaxRows), std::clamp(size.width, 1, MaxColumns)};
}

std::optional<WindowSize> windowSizeOf(int fd) {
    struct winsize ws {};
    if (ioctl(fd, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return std::nullopt;
    return WindowSize{ws.ws_row, ws.ws_col};
}

StartingSize::StartingSize(int fd, std::optional<WindowSize> fromEntry)
    : lines_(environment("LINES")), columns_(environment("COLUMNS")) {
    const std::optional<WindowSize> reported = windowSizeOf(fd);
    const std::optional<int> lines = smallNumber(lines_ ? lines_->c_str() : nullptr);
    const std::optional<int> columns = smallNumber(columns_ ? columns_->c_str() : nullptr);
    WindowSize size = reported.value_or(fromEntry.value_or(WindowSize{}));
    if (lines && *lines > 0) size.height = *lines;
    if (columns && *columns > 0) size.width = *columns;
    // What is known goes in clamped; where nothing is, ncurses falls back
    // to 24 x 80.
    if (size.height > 0) {
        setenv("LINES", std::to_string(std::min(size.height, MaxRows)).c_str(), 1);
        setLines_ = true;
    }
    if (size.width > 0) {
        setenv("COLUMNS", std::to_string(std::min(size.width, MaxColumns)).c_str(), 1);
        setColumns_ = true;
    }
}

StartingSize::~StartingSize() {
    if (setLines_) putBack("LINES", lines_);
    if (setColumns_) putBack("COLUMNS", columns_);
}

int escDelayFrom(const char* value, int fallback) {
    const std::optional<int> n = smallNumber(value);
    return n && *n <= 10000 ? *n : fallback;
}

std::string printableName(const char* name) {
    std::string out;
    for (const char* p = name; *p != '\0'; ++p) {
        if (static_cast<std::size_t>(p - name) == MaxShownName) {
            out += "...";
            break;
        }
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace vesk
