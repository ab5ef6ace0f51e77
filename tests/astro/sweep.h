// Splits the days 0..9999999 over all cores; honours VESK_SWEEP_STEP.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace vesk::astro_test {

inline std::int32_t sweepStep() {
    const char* text = std::getenv("VESK_SWEEP_STEP");
    const int step = text ? std::atoi(text) : 1;
    return step >= 1 ? step : 1;
}

// Runs body(first, last, step) on contiguous blocks of [first, last]; each
// body returns its failure count (and keeps its own notes). Blocks are small
// and handed out dynamically so that uneven costs still share the cores.
inline long sweepBlocks(std::int32_t first, std::int32_t last,
                        const std::function<long(std::int32_t, std::int32_t, std::int32_t)>& body) {
    const std::int32_t step = sweepStep();
    const std::int32_t block = 20000;
    std::atomic<std::int64_t> next{first};
    std::atomic<long> failures{0};
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < cores; ++t) {
        threads.emplace_back([&] {
            for (;;) {
                const std::int64_t lo = next.fetch_add(block);
                if (lo > last) return;
                const std::int64_t hi = std::min<std::int64_t>(lo + block - 1, last);
                failures +=
                    body(static_cast<std::int32_t>(lo), static_cast<std::int32_t>(hi), step);
            }
        });
    }
    for (auto& t : threads)
        t.join();
    return failures;
}

}  // namespace vesk::astro_test
