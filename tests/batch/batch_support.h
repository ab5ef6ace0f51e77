// What the batch tests share: the variants, the kernel sets by name, and
// columns that own their storage.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "batch/kernels.h"
#include "vesk/batch.h"
#include "vesk/vesk.h"
#include "vesk/western.h"

namespace vesk::testing {

// Every variant of the table, Day Number and the Western regions included.
inline std::vector<Variant> allVariants() {
    std::vector<Variant> out;
    for (int c = 0; c < calendar_count; ++c)
        for (int n = 1; n <= variant_count(static_cast<Calendar>(c)); ++n)
            out.push_back(Variant{static_cast<Calendar>(c), static_cast<std::uint8_t>(n)});
    for (int r = 1; r <= western_region_count(); ++r)
        out.push_back(Variant{Calendar::western, static_cast<std::uint8_t>(r)});
    return out;
}

inline std::string variantText(Variant v) {
    return std::to_string(static_cast<int>(v.calendar)) + "/" + std::to_string(v.number);
}

// A kernel set the machine lacks is skipped, never passed.
#define VESK_SKIP_UNLESS_SUPPORTED(isa)                                                      \
    do {                                                                                     \
        if (::vesk::batch::kernel_set(isa) == nullptr || !::vesk::batch::isa_supported(isa)) \
            GTEST_SKIP() << "no " << ::vesk::batch::isa_name(isa) << " on this machine";     \
    } while (0)

struct OwnedDates {
    std::vector<std::int32_t> day, month, year;
    std::vector<Status> status;
    std::unique_ptr<bool[]> leap;  // std::vector<bool> has no span
    std::vector<std::uint8_t> uighur;
    std::vector<std::int16_t> hebrew;
    std::size_t n;

    explicit OwnedDates(std::size_t size, std::int32_t fill = 0x55555555)
        : day(size, fill),
          month(size, fill),
          year(size, fill),
          status(size, static_cast<Status>(0x5555)),
          leap(new bool[size]),
          uighur(size, 0x55),
          hebrew(size, 0x5555),
          n(size) {
        for (std::size_t i = 0; i < size; ++i)
            leap[i] = true;
    }
    DateColumns columns() {
        return DateColumns{day,    month, year, status, std::span<bool>(leap.get(), n),
                           uighur, hebrew};
    }
};

}  // namespace vesk::testing
