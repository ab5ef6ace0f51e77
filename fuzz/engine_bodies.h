// The engine under arbitrary 32-bit inputs, shared by the fuzz target and the
// corpus regression test. Aborts on a broken promise of the engine.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/startup.h"
#include "fuzz/fuzz_check.h"
#include "present/names.h"
#include "session/adapter.h"
#include "tests/support/jump_keys.h"

namespace vesk {

[[noreturn]] inline void engineFuzzFail(const char* what, Calendar kind, int variant,
                                        std::int32_t a, std::int32_t b, std::int32_t c) {
    char detail[160];
    std::snprintf(detail, sizeof detail, "%s (kind %d variant %d: %d %d %d)", what,
                  static_cast<int>(kind), variant, a, b, c);
    fuzz::fail("engine", detail);
}

// Bytes: kind, variant, key, then day, month, year as 32-bit numbers.
inline int fuzzEngineOnce(const std::uint8_t* data, std::size_t size) {
    if (size < 15) return 0;
    const auto kind = static_cast<Calendar>(data[0] % calendar_count);
    SessionState s;
    startSession(s);
    const int variant = 1 + data[1] % variant_count(kind);
    s.variantOf[kind] = static_cast<std::uint8_t>(variant);
    const std::uint8_t key = data[2];
    std::int32_t v[3];
    std::memcpy(v, data + 3, sizeof v);

    // A day to a date and back.
    std::int32_t d = 11, m = 22, y = 33;
    dayToDate(s, kind, v[0], d, m, y);
    if (s.status == Status::valid && kind != Calendar::day_number) {
        if (v[0] < first_day || v[0] > last_day)
            engineFuzzFail("day out of range accepted", kind, variant, v[0], 0, 0);
        Day back = -5;
        dateToDay(s, kind, back, d, m, y);
        if (s.status != Status::valid || back != v[0])
            engineFuzzFail("day does not come back", kind, variant, v[0],
                           static_cast<int>(s.status), back);
    } else if (s.status != Status::valid && (d != 11 || m != 22 || y != 33)) {
        engineFuzzFail("failed day to date wrote its outputs", kind, variant, v[0], 0, 0);
    }

    // A date to a day and back.
    Day day = -7;
    dateToDay(s, kind, day, v[0], v[1], v[2]);
    // Days below 1 and months beyond the calendar's count are outside what
    // the engine promises to check.
    const bool checked = v[0] >= 1 && v[1] >= 1 && v[1] <= month_positions(kind);
    if (s.status == Status::valid && kind != Calendar::day_number && checked) {
        if (day < first_day || day > last_day)
            engineFuzzFail("date gave a day out of range", kind, variant, v[0], v[1], v[2]);
        std::int32_t d2 = 0, m2 = 0, y2 = 0;
        dayToDate(s, kind, day, d2, m2, y2);
        if (s.status != Status::valid || d2 != v[0] || m2 != v[1] || y2 != v[2])
            engineFuzzFail("accepted date does not come back", kind, variant, v[0], v[1], v[2]);
    } else if (s.status != Status::valid && day != -7) {
        engineFuzzFail("failed date to day wrote its output", kind, variant, v[0], v[1], v[2]);
    }

    // A unit jump from a valid day keeps everything consistent.
    Day start = (v[0] % (last_day + 1) + last_day + 1) % (last_day + 1);
    std::int32_t jd = 0, jm = 0, jy = 0;
    dayToDate(s, kind, start, jd, jm, jy);
    if (s.status == Status::valid) {
        Day jday = start;
        const std::int32_t od = jd, om = jm, oy = jy;
        testing::jumpByKey(s, kind, key, jday, jd, jm, jy);
        if (s.status == Status::valid) {
            if (jday < first_day || jday > last_day)
                engineFuzzFail("jump left the range", kind, variant, start, key, jday);
            if (kind != Calendar::day_number) {
                std::int32_t cd = 0, cm = 0, cy = 0;
                dayToDate(s, kind, jday, cd, cm, cy);
                if (s.status != Status::valid || cd != jd || cm != jm || cy != jy)
                    engineFuzzFail("jump gave a date that is not its day's", kind, variant, start,
                                   key, jday);
            }
        } else if (jday != start || jd != od || jm != om || jy != oy) {
            engineFuzzFail("failed jump changed its values", kind, variant, start, key, jday);
        }
    }
    return 0;
}

}  // namespace vesk
