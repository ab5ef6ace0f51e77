// Shared helpers of the engine tests: a started session, the list of
// arithmetic calendars and variants, and a day range spread over all cores.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/types.h"
#include "session/adapter.h"
#include "session/session_state.h"
#include "tests/support/sessions.h"

namespace vesk::testing {

struct CalendarVariant {
    Calendar kind;
    int variant;
};

inline std::string describe(CalendarVariant cv) {
    static const char* const names[] = {"Gregorian", "Julian", "Hebrew",   "Egyptian",
                                        "Byzantine", "Coptic", "Islamic",  "Persian",
                                        "Maliki",    "Uighur", "DayNumber"};
    return std::string(names[indexOf(cv.kind)]) + "_" + std::to_string(cv.variant);
}

// Every arithmetic calendar and variant of the engine.
inline std::vector<CalendarVariant> arithmeticVariants() {
    std::vector<CalendarVariant> all;
    for (int k = 0; k <= indexOf(Calendar::persian); ++k)
        for (int v = 1; v <= variant_count(static_cast<Calendar>(k)); ++v)
            all.push_back({static_cast<Calendar>(k), v});
    return all;
}

inline std::int64_t sweepStep() {
    const char* text = std::getenv("VESK_SWEEP_STEP");
    const long step = text != nullptr ? std::strtol(text, nullptr, 10) : 1;
    return step >= 1 ? step : 1;
}

inline unsigned threadCount() {
    return std::max(1u, std::thread::hardware_concurrency());
}

// Runs body(first, last, failures) on contiguous slices of [first, last]
// across all cores; each slice appends its failures (text) to its own list.
// Returns all failures, at most `limit` of them.
template <class Body>
std::vector<std::string> parallelOverDays(std::int64_t first, std::int64_t last, Body body,
                                          std::size_t limit = 20) {
    const unsigned n = threadCount();
    std::vector<std::vector<std::string>> failures(n);
    std::vector<std::thread> threads;
    const std::int64_t span = (last - first + n) / n;
    for (unsigned t = 0; t < n; ++t) {
        const std::int64_t a = first + span * t;
        const std::int64_t b = std::min(last, a + span - 1);
        if (a > b) break;
        threads.emplace_back([&, a, b, t] { body(a, b, failures[t]); });
    }
    for (auto& th : threads)
        th.join();
    std::vector<std::string> all;
    for (auto& f : failures)
        for (auto& line : f)
            if (all.size() < limit) all.push_back(line);
    return all;
}

inline std::string dateText(std::int32_t d, std::int32_t m, std::int32_t y) {
    return std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(y);
}

}  // namespace vesk::testing
