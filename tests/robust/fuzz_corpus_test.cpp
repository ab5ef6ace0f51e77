// Every input the fuzzers kept, replayed through the bodies they ran; each
// broken promise is reported with its file. VESK_CORPUS_VERBOSE=1 names each
// file before it runs. The engine's body also takes fixed-seed random
// inputs.
#define VESK_FUZZ_THROW 1

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/convert_args_bodies.h"
#include "fuzz/convert_line_bodies.h"
#include "fuzz/engine_bodies.h"
#include "fuzz/public_api_bodies.h"

namespace vesk {
namespace {

using Body = int (*)(const std::uint8_t*, std::size_t);

// The corpus files of a target, in name order.
std::vector<std::filesystem::path> corpus(const char* target) {
    const std::filesystem::path dir =
        std::filesystem::path(VESK_SOURCE_DIR) / "fuzz" / "corpus" / target;
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(dir))
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void replay(const char* target, Body body) {
    const std::vector<std::filesystem::path> files = corpus(target);
    ASSERT_FALSE(files.empty()) << "no corpus in fuzz/corpus/" << target;
    const bool verbose = std::getenv("VESK_CORPUS_VERBOSE") != nullptr;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        if (verbose) std::fprintf(stderr, "%s\n", file.string().c_str());
        try {
            EXPECT_EQ(body(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0)
                << file;
        } catch (const fuzz::BrokenPromise& e) {
            ADD_FAILURE() << file.filename().string() << ": " << e.what();
        }
    }
}

TEST(FuzzCorpus, Engine) {
    replay("engine", fuzzEngineOnce);
    std::mt19937 rng(2026);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uint8_t data[15];
    int broken = 0;
    for (int i = 0; i < 50000 && broken < 10; ++i) {
        for (auto& b : data)
            b = static_cast<std::uint8_t>(byte(rng));
        if (i % 4 == 0) data[14] = data[13] = 0;  // years near the range
        try {
            EXPECT_EQ(fuzzEngineOnce(data, sizeof data), 0) << "random input " << i;
        } catch (const fuzz::BrokenPromise& e) {
            ADD_FAILURE() << "random input " << i << ": " << e.what();
            ++broken;
        }
    }
}
TEST(FuzzCorpus, ConvertArgs) {
    replay("convert_args", fuzzConvertArgsOnce);
}
TEST(FuzzCorpus, ConvertLine) {
    replay("convert_line", fuzzConvertLineOnce);
}
TEST(FuzzCorpus, PublicApi) {
    replay("public_api", fuzzPublicApiOnce);
}

}  // namespace
}  // namespace vesk
