// Helpers of the public interface's own files.
#pragma once

#include "vesk/vesk.h"

namespace vesk {

// Number 1..28 of a valid variant in calendar order (28: Day Number); 0 for
// an invalid one.
int variantIndex(Variant v) noexcept;

}  // namespace vesk
