// Division that counts from 1.
#include "engine/calendar.h"

namespace vesk {

// (a - 1) div b + 1, truncating. For a >= 1, b >= 1: the number of the
// b-sized group holding the a-th item, in [1, ceil(a / b)]. b >= 1; the
// subtraction is done in 64 bits so that no a overflows.
std::int32_t ceilDiv(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(a) - 1) / b + 1);
}

// ((a - 1) mod b) + 1, truncating. For a >= 1, b >= 1: in [1, b], a multiple
// of b giving b. b >= 1.
std::int32_t adjustedMod(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(a) - 1) % b + 1);
}

}  // namespace vesk
