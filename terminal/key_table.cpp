#include "terminal/key_table.h"

#include <algorithm>

namespace vesk {

namespace {

bool before(const KeyBinding& b, std::string_view bytes) {
    return std::string_view(b.bytes) < bytes;
}

}  // namespace

bool KeyTable::add(std::string bytes, KeyPress key) {
    if (bytes.empty()) return false;
    const auto at =
        std::lower_bound(sorted_.begin(), sorted_.end(), std::string_view(bytes), before);
    if (at != sorted_.end() && at->bytes == bytes) return false;
    longest_ = std::max(longest_, bytes.size());
    sorted_.insert(at, KeyBinding{std::move(bytes), key});
    return true;
}

const KeyBinding* KeyTable::find(std::string_view bytes) const {
    const auto at = std::lower_bound(sorted_.begin(), sorted_.end(), bytes, before);
    return at != sorted_.end() && at->bytes == bytes ? &*at : nullptr;
}

bool KeyTable::binds(KeyPress key) const {
    return std::any_of(sorted_.begin(), sorted_.end(),
                       [key](const KeyBinding& b) { return b.key == key; });
}

const KeyBinding* KeyTable::longestMatch(std::string_view bytes) const {
    for (std::size_t n = std::min(longest_, bytes.size()); n > 0; --n)
        if (const KeyBinding* b = find(bytes.substr(0, n))) return b;
    return nullptr;
}

bool KeyTable::startsLongerBinding(std::string_view bytes) const {
    auto at = std::lower_bound(sorted_.begin(), sorted_.end(), bytes, before);
    if (at != sorted_.end() && at->bytes == bytes) ++at;
    return at != sorted_.end() && at->bytes.size() > bytes.size() &&
           std::string_view(at->bytes).substr(0, bytes.size()) == bytes;
}

}  // namespace vesk
