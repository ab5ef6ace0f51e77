// libFuzzer target: every function of the public interface.
#include "fuzz/public_api_bodies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return vesk::fuzzPublicApiOnce(data, size);
}
