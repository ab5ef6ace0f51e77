// libFuzzer target: vesk-convert's command line, parsed and run.
#include "fuzz/convert_args_bodies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return vesk::fuzzConvertArgsOnce(data, size);
}
