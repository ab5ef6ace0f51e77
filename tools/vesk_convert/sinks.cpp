#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "tools/vesk_convert/io.h"

namespace vesk::convert {

long StringLineSource::read(char* buffer, std::size_t size) {
    const std::size_t n = std::min({size, chunk_, text_.size() - at_});
    std::memcpy(buffer, text_.data() + at_, n);
    at_ += n;
    return static_cast<long>(n);
}

bool FileSink::write(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), file_) == text.size();
}

bool FileSink::flush() {
    return std::fflush(file_) == 0;
}

FileLineSource::FileLineSource(std::FILE* file)
    : fd_(fileno(file)), interactive_(isatty(fileno(file)) != 0) {}

long FileLineSource::read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0) return static_cast<long>(n);
        if (errno == EINTR) continue;
        errno_ = errno;
        return -1;
    }
}

std::string FileLineSource::error() const {
    return errno_ != 0 ? std::strerror(errno_) : "unknown error";
}

}  // namespace vesk::convert
