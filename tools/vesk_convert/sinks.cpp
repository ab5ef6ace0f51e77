#include <unistd.h>

#include <cstdlib>

#include "tools/vesk_convert/run.h"

namespace vesk::convert {

bool StringLineSource::next(std::string& line) {
    if (at_ >= text_.size()) return false;
    const std::size_t end = text_.find('\n', at_);
    if (end == std::string::npos) {
        line.assign(text_, at_);
        at_ = text_.size();
    } else {
        line.assign(text_, at_, end - at_);
        at_ = end + 1;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool FileSink::write(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), file_) == text.size();
}

bool FileSink::flush() {
    return std::fflush(file_) == 0;
}

FileLineSource::FileLineSource(std::FILE* file)
    : file_(file), interactive_(isatty(fileno(file)) != 0) {}

FileLineSource::~FileLineSource() {
    std::free(buffer_);
}

bool FileLineSource::next(std::string& line) {
    const ssize_t length = getline(&buffer_, &capacity_, file_);
    if (length < 0) return false;
    line.assign(buffer_, static_cast<std::size_t>(length));
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace vesk::convert
