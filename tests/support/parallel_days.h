// Sweeps over days through the public interface alone: the sweep step of
// the sanitizer build and a day range handed out in blocks to a few threads.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace vesk::days {

// VESK_SWEEP_STEP: the sanitizer build compares only every STEP-th day.
inline std::int64_t sweepStep() {
    const char* text = std::getenv("VESK_SWEEP_STEP");
    const long step = text != nullptr ? std::strtol(text, nullptr, 10) : 1;
    return step >= 1 ? step : 1;
}

// At most four: the test binaries run side by side under ctest -j.
inline unsigned sweepThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

// Runs body(a, b, notes) on the blocks [a, b] of [first, last], each of
// `block` days, handed out to the threads as they come free (the costs of
// the blocks differ). Returns the notes of the blocks in day order, at most
// `limit` of them.
template <class Body>
std::vector<std::string> overDayBlocks(std::int64_t first, std::int64_t last, std::int64_t block,
                                       Body body, std::size_t limit = 20) {
    const std::int64_t count = last < first ? 0 : (last - first) / block + 1;
    std::vector<std::vector<std::string>> notes(static_cast<std::size_t>(count));
    std::atomic<std::int64_t> next{0};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < sweepThreads(); ++t)
        threads.emplace_back([&] {
            for (std::int64_t i = next++; i < count; i = next++) {
                const std::int64_t a = first + i * block;
                body(a, std::min(last, a + block - 1), notes[static_cast<std::size_t>(i)]);
            }
        });
    for (auto& th : threads)
        th.join();
    std::vector<std::string> all;
    for (const auto& n : notes)
        for (const auto& line : n)
            if (all.size() < limit) all.push_back(line);
    return all;
}

}  // namespace vesk::days
