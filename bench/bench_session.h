// A started session with one calendar's variant chosen, for the benchmarks:
// the tests' factory.
#pragma once

#include "tests/support/sessions.h"

namespace vesk {

inline SessionState benchSession(Calendar kind, int variant) {
    return testing::engineSession(kind, variant);
}

}  // namespace vesk
