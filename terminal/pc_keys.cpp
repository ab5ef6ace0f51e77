#include "terminal/pc_keys.h"

namespace vesk {

KeyPress functionKey(int n, int modifiers) {
    const auto special = [](int scan) { return KeyPress{0, static_cast<std::uint8_t>(scan)}; };
    if (n == 11 || n == 12) return special(84 + (n - 11));
    if (n < 1 || n > 10) return {};
    if (modifiers & ModShift) return special(83 + n);
    if (modifiers & ModCtrl) return special(93 + n);
    if (modifiers & ModAlt) return special(103 + n);
    return special(58 + n);
}

KeyPress withAlt(KeyPress key) {
    if (key.character == 0 && key.scan >= 59 && key.scan <= 68)
        return functionKey(key.scan - 58, ModAlt);
    return {};
}

}  // namespace vesk
