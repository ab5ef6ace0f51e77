// The engine fuzz target's checks, run over its corpus and over random bytes
// (the harness aborts on any broken promise).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "fuzz/engine_bodies.h"

namespace vesk::testing {
namespace {

TEST(FuzzHarness, CorpusAndRandomInputsKeepEveryPromise) {
    const std::filesystem::path corpus =
        std::filesystem::path(VESK_SOURCE_DIR) / "fuzz/corpus/engine";
    int files = 0;
    if (std::filesystem::is_directory(corpus)) {
        for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            fuzzEngineOnce(bytes.data(), bytes.size());
            ++files;
        }
    }
    std::mt19937 rng(2026);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uint8_t data[15];
    for (int i = 0; i < 50000; ++i) {
        for (auto& b : data)
            b = static_cast<std::uint8_t>(byte(rng));
        if (i % 4 == 0) data[14] = data[13] = 0;  // years near the range
        fuzzEngineOnce(data, sizeof data);
    }
    RecordProperty("corpusFiles", files);
}

}  // namespace
}  // namespace vesk::testing
