// libFuzzer target: the engine's two conversions and the unit jumps.
#include "fuzz/engine_bodies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return vesk::fuzzEngineOnce(data, size);
}
