#include "tools/vesk_convert/line_reader.h"

#include <algorithm>
#include <cstring>

namespace vesk::convert {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LineReader::LineReader(ByteSource& source)
    : source_(source), buffer_(std::make_unique<char[]>(Capacity)) {}

LineReader::Result LineReader::next(LinePiece& piece) {
    for (;;) {
        const char* base = buffer_.get();
        if (!started_) {
            // Decided as soon as the first bytes show it, so that a line typed
            // at a terminal is not held back.
            const std::size_t n = std::min<std::size_t>(3, end_ - begin_);
            const std::string_view head(base + begin_, n);
            if (n == 3 || eof_ || failed_ || head != ByteOrderMark.substr(0, n)) {
                started_ = true;
                if (head == ByteOrderMark) {
                    begin_ += 3;
                    bom_ = true;
                }
                scanned_ = begin_;
            }
        }
        if (started_) {
            const void* nl = std::memchr(base + scanned_, '\n', end_ - scanned_);
            if (nl != nullptr) {
                const std::size_t at =
                    static_cast<std::size_t>(static_cast<const char*>(nl) - base);
                std::size_t content = at;
                if (content > begin_ && base[content - 1] == '\r') --content;
                piece.bytes = {base + begin_, content - begin_};
                piece.end = {base + content, at + 1 - content};
                piece.ends = true;
                piece.overlong = inOverlong_ || content - begin_ > MaxLineBytes;
                inOverlong_ = false;
                begin_ = scanned_ = at + 1;
                return Result::Piece;
            }
            scanned_ = end_;
            if (end_ - begin_ > MaxLineBytes + 1) {
                // No line end in sight: give out all but the last byte, which
                // may be the CR of a CR LF.
                piece.bytes = {base + begin_, end_ - 1 - begin_};
                piece.end = {};
                piece.ends = false;
                piece.overlong = true;
                inOverlong_ = true;
                begin_ = end_ - 1;
                return Result::Piece;
            }
            // An incomplete line before a read error is not converted.
            if (failed_) return Result::Error;
            if (eof_) {
                if (begin_ == end_) return Result::End;
                // The last line, without a line end; a lone CR stays its end.
                std::size_t content = end_;
                if (base[content - 1] == '\r') --content;
                piece.bytes = {base + begin_, content - begin_};
                piece.end = {base + content, end_ - content};
                piece.ends = true;
                piece.overlong = inOverlong_ || content - begin_ > MaxLineBytes;
                inOverlong_ = false;
                begin_ = scanned_ = end_;
                return Result::Piece;
            }
        }
        if (begin_ > 0 && end_ + MaxLineBytes + 2 > Capacity) {
            std::memmove(buffer_.get(), base + begin_, end_ - begin_);
            end_ -= begin_;
            scanned_ -= std::min(scanned_, begin_);
            begin_ = 0;
        }
        const long n = source_.read(buffer_.get() + end_, Capacity - end_);
        if (n < 0) {
            failed_ = true;
        } else if (n == 0) {
            eof_ = true;
        } else {
            end_ += static_cast<std::size_t>(n);
        }
    }
}

}  // namespace vesk::convert
