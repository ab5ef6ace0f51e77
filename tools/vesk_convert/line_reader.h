// Standard input as lines, each at most MaxLineBytes long: a longer line
// comes in parts, so that no line is ever held whole, and a read error is
// told apart from the end of the input.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "tools/vesk_convert/io.h"

namespace vesk::convert {

// The longest line converted, without its line end.
constexpr std::size_t MaxLineBytes = 65536;

struct LinePiece {
    std::string_view bytes;  // without the line end
    std::string_view end;    // "\n", "\r\n", or empty (the last line, or not its last part)
    bool ends = true;        // the last part of its line
    bool overlong = false;   // a part of a line longer than MaxLineBytes
};

class LineReader {
  public:
    enum class Result { Piece, End, Error };

    explicit LineReader(ByteSource& source);

    // The next line, or the next part of a line longer than MaxLineBytes.
    // The bytes stay valid until the next call. A UTF-8 byte-order mark at
    // the start of the input is left out (and noted by hadByteOrderMark).
    Result next(LinePiece& piece);
    bool hadByteOrderMark() const { return bom_; }

  private:
    // Room for a longest line and its line end several times over, so that
    // the bytes are moved to the front rarely.
    static constexpr std::size_t Capacity = 4 * (MaxLineBytes + 2);

    ByteSource& source_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0, end_ = 0, scanned_ = 0;
    bool eof_ = false, failed_ = false, started_ = false, bom_ = false;
    bool inOverlong_ = false;  // parts of an overlong line are being given out
};

}  // namespace vesk::convert
