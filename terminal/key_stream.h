// The bytes a terminal has sent, turned into keys one at a time: holds what
// is not yet a whole key, and drops what is too long to be one, in time
// linear in the bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "terminal/key_decoder.h"

namespace vesk {

class KeyStream {
  public:
    explicit KeyStream(KeyDecoderOptions options = {}) : options_(options) {}

    void feed(std::string_view bytes);

    enum Result {
        Ready,    // key holds the next key
        Waiting,  // what is held may go on: call again with quiet after the Esc delay
        Empty,    // nothing held
    };
    // quiet: the terminal has sent nothing for the Esc delay since the last
    // feed, so that what is held is all there is.
    Result next(bool quiet, KeyPress& key);

    std::size_t held() const { return pending_.size() - start_; }

  private:
    void consume(std::size_t n);

    KeyDecoderOptions options_;
    std::string pending_;
    std::size_t start_ = 0;
    DecodedKey::Rest rest_ = DecodedKey::Nothing;
};

}  // namespace vesk
