// The byte strings one terminal sends for its keys, each with the key pair it
// stands for: looked up by the key decoder before its own rules.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/terminal.h"

namespace vesk {

struct KeyBinding {
    std::string bytes;
    KeyPress key;
};

class KeyTable {
  public:
    // Adds a binding unless its bytes are bound already: the first one wins.
    // Returns whether it was added.
    bool add(std::string bytes, KeyPress key);

    // The longest binding that the bytes begin with, or nullptr.
    const KeyBinding* longestMatch(std::string_view bytes) const;
    // Whether a binding is longer than the bytes and begins with them, so
    // that more bytes may still make it.
    bool startsLongerBinding(std::string_view bytes) const;
    // Whether some binding gives the key.
    bool binds(KeyPress key) const;
    // The binding of exactly these bytes, or nullptr.
    const KeyBinding* find(std::string_view bytes) const;

    const std::vector<KeyBinding>& bindings() const { return sorted_; }
    bool empty() const { return sorted_.empty(); }

  private:
    std::vector<KeyBinding> sorted_;  // by bytes
    std::size_t longest_ = 0;
};

}  // namespace vesk
