// libFuzzer target: vesk-convert's input lines, parsed and run.
#include "fuzz/convert_line_bodies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return vesk::fuzzConvertLineOnce(data, size);
}
