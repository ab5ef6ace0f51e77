// Every day of the range, in every arithmetic calendar and variant: the date
// exists, converts back to the same day, and follows the previous day's date.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/engine_internal.h"
#include "session/adapter.h"
#include "tests/engine/engine_support.h"

namespace vesk::testing {
namespace {

std::int32_t lengthOf(const SessionState& s, Calendar kind, std::int32_t m, std::int32_t y) {
    if (kind == Calendar::hebrew)
        return hebrewMonthLength(static_cast<std::int16_t>(m),
                                 static_cast<std::int16_t>(s.hebrewYearLength),
                                 isLeapYear(s, Calendar::hebrew, y));
    return monthLength(s, kind, static_cast<std::int16_t>(m), isLeapYear(s, kind, y));
}

std::int32_t positionsOf(Calendar kind) {
    return kind == Calendar::gregorian || kind == Calendar::julian || kind == Calendar::byzantine || kind == Calendar::islamic ? 12 : 13;
}

class Sweep : public ::testing::TestWithParam<CalendarVariant> {};

TEST_P(Sweep, EveryDayHasItsDateAndComesBack) {
    const CalendarVariant cv = GetParam();
    const std::int64_t step = sweepStep();
    const std::int64_t first = cv.kind == Calendar::hebrew ? 347998 : first_day;
    const auto failures = parallelOverDays(
        first, last_day, [&](std::int64_t a, std::int64_t b, std::vector<std::string>& out) {
            SessionState s = engineSession(cv.kind, cv.variant);
            bool havePrevious = false;
            std::int32_t pd = 0, pm = 0, py = 0, plen = 0;
            // Align each slice to the global step so that slices do not overlap.
            std::int64_t start = a + (step - (a - first) % step) % step;
            for (std::int64_t day = start; day <= b && out.size() < 20; day += step) {
                std::int32_t d = 0, m = 0, y = 0;
                dayToDate(s, cv.kind, static_cast<Day>(day), d, m, y);
                auto where = [&] { return "day " + std::to_string(day) + " " + dateText(d, m, y); };
                if (s.status != Status::valid) {
                    out.push_back(where() + " status " + std::to_string(static_cast<int>(s.status)));
                    continue;
                }
                const std::int32_t len = lengthOf(s, cv.kind, m, y);
                if (m < 1 || m > positionsOf(cv.kind) || d < 1 || d > len) {
                    out.push_back(where() + " outside its month of " + std::to_string(len));
                    continue;
                }
                Day back = -1;
                dateToDay(s, cv.kind, back, d, m, y);
                if (s.status != Status::valid || back != day) {
                    out.push_back(where() + " back to " + std::to_string(back) + " status " +
                                  std::to_string(static_cast<int>(s.status)));
                    continue;
                }
                if (step == 1 && havePrevious) {
                    const bool sameMonth = y == py && m == pm && d == pd + 1;
                    const bool nextMonth =
                        d == 1 && pd == plen && y == py &&
                        (m == pm + 1 || (cv.kind == Calendar::hebrew && pm == 6 && m == 8));
                    const bool nextYear =
                        d == 1 && pd == plen && y == py + 1 && m == 1 && pm == positionsOf(cv.kind);
                    if (!sameMonth && !nextMonth && !nextYear)
                        out.push_back(where() + " does not follow " + dateText(pd, pm, py));
                }
                havePrevious = true;
                pd = d;
                pm = m;
                py = y;
                plen = len;
            }
        });
    for (const auto& f : failures)
        ADD_FAILURE() << describe(cv) << ": " << f;
}

INSTANTIATE_TEST_SUITE_P(AllVariants, Sweep, ::testing::ValuesIn(arithmeticVariants()),
                         [](const auto& info) { return describe(info.param); });

// Variants that differ only in their year count or month order must agree on
// every day with the variant they derive from.
TEST(SweepRelations, VariantsAgreeWithTheirBase) {
    const std::int64_t step = sweepStep();
    const auto failures = parallelOverDays(
        first_day, last_day, [&](std::int64_t a, std::int64_t b, std::vector<std::string>& out) {
            SessionState s = engineSession();
            auto date = [&](Calendar k, int v, Day day, std::int32_t& d, std::int32_t& m,
                            std::int32_t& y) {
                s.variantOf[k] = static_cast<std::uint8_t>(v);
                dayToDate(s, k, day, d, m, y);
                return s.status == Status::valid;
            };
            std::int64_t start = a + (step - a % step) % step;
            for (std::int64_t wide = start; wide <= b && out.size() < 20; wide += step) {
                const auto day = static_cast<Day>(wide);
                auto at = [&] { return "day " + std::to_string(day) + ": "; };
                std::int32_t jd, jm, jy, d, m, y;
                date(Calendar::julian, 1, day, jd, jm, jy);
                if (!date(Calendar::julian, 2, day, d, m, y) || d != jd || m != jm || y != jy + 38)
                    out.push_back(at() + "Spanish era " + dateText(d, m, y));
                if (!date(Calendar::byzantine, 1, day, d, m, y) || d != jd || m != (jm + 2) % 12 + 1 ||
                    y != jy + (jm >= 10 ? 312 : 311))
                    out.push_back(at() + "Byzantine 1 " + dateText(d, m, y));
                if (!date(Calendar::byzantine, 2, day, d, m, y) || d != jd || m != (jm + 3) % 12 + 1 ||
                    y != jy + (jm >= 9 ? 312 : 311))
                    out.push_back(at() + "Byzantine 2 " + dateText(d, m, y));
                std::int32_t ed, em, ey;
                date(Calendar::egyptian, 1, day, ed, em, ey);
                const std::int32_t egyptianShift[] = {0, 0, 424, 863, 884};
                for (int v = 2; v <= 4; ++v)
                    if (!date(Calendar::egyptian, v, day, d, m, y) || d != ed || m != em ||
                        y != ey - egyptianShift[v])
                        out.push_back(at() + "Egyptian " + std::to_string(v) + " " +
                                      dateText(d, m, y));
                std::int32_t cd, cm, cy;
                date(Calendar::coptic, 1, day, cd, cm, cy);
                const std::int32_t copticShift[] = {0, 0, 0, 313, 607};
                for (int v = 2; v <= 4; ++v)
                    if (!date(Calendar::coptic, v, day, d, m, y) || d != cd || m != cm ||
                        y != cy + copticShift[v])
                        out.push_back(at() + "Coptic " + std::to_string(v) + " " +
                                      dateText(d, m, y));
                std::int32_t pd, pm, py;
                date(Calendar::persian, 1, day, pd, pm, py);
                // Same year and day of the year; only Andarjah's place differs.
                const std::int32_t lateDay = 30 * (pm - 1) + pd;
                const bool ok = date(Calendar::persian, 2, day, d, m, y);
                const std::int32_t earlyDay = m <= 9 ? 30 * (m - 1) + d : 245 + 30 * (m - 10) + d;
                if (!ok || earlyDay != lateDay || y != py)
                    out.push_back(at() + "Persian 2 " + dateText(d, m, y));
            }
        });
    for (const auto& f : failures)
        ADD_FAILURE() << f;
}

}  // namespace
}  // namespace vesk::testing
