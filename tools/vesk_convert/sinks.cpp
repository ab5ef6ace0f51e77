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

FileSink::FileSink(std::FILE* file) : fd_(fileno(file)) {}

bool FileSink::write(std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd_, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            errno_ = n < 0 ? errno : EIO;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string FileSink::error() const {
    return errno_ != 0 ? std::strerror(errno_) : std::string();
}

FileLineSource::FileLineSource(std::FILE* file, const StopRequest* stop)
    : fd_(fileno(file)), stop_(stop), interactive_(isatty(fileno(file)) != 0) {}

long FileLineSource::read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0) return static_cast<long>(n);
        if (errno == EINTR && (stop_ == nullptr || stop_->signal() == 0)) continue;
        errno_ = errno;
        return -1;
    }
}

std::string FileLineSource::error() const {
    return errno_ != 0 ? std::strerror(errno_) : "unknown error";
}

}  // namespace vesk::convert
