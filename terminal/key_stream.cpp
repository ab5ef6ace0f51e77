#include "terminal/key_stream.h"

#include <algorithm>

namespace vesk {

void KeyStream::feed(std::string_view bytes) {
    // Drop what has been read once it is most of the buffer.
    if (start_ > 0 && start_ >= pending_.size() / 2) {
        pending_.erase(0, start_);
        start_ = 0;
    }
    pending_.append(bytes);
}

void KeyStream::consume(std::size_t n) {
    start_ = std::min(pending_.size(), start_ + n);
    if (start_ == pending_.size()) {
        pending_.clear();
        start_ = 0;
    }
}

KeyStream::Result KeyStream::next(bool quiet, KeyPress& key) {
    for (;;) {
        const std::string_view b = std::string_view(pending_).substr(start_);
        if (rest_ != DecodedKey::Nothing) {
            // The rest of a sequence too long to hold; a quiet terminal ends it.
            const RestEnd r = skipRest(b, rest_);
            if (!r.ended && !quiet) {
                consume(r.length);
                return Waiting;
            }
            consume(r.ended ? r.length : b.size());
            rest_ = DecodedKey::Nothing;
            continue;
        }
        if (b.empty()) return Empty;
        const DecodedKey d = decodeKey(b, !quiet, options_);
        if (d.kind == DecodedKey::Incomplete) return Waiting;
        consume(std::max<std::size_t>(d.length, 1));
        rest_ = d.rest;
        if (d.kind == DecodedKey::Key) {
            key = d.key;
            return Ready;
        }
    }
}

}  // namespace vesk
