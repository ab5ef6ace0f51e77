// Variants that differ only in their year count or month order agree on
// every day with the variant they derive from.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/parallel_days.h"
#include "vesk/vesk.h"

namespace vesk::testing {
namespace {

std::string text(Date d) {
    return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

TEST(VariantRelations, VariantsAgreeWithTheirBase) {
    const std::int64_t step = days::sweepStep();
    const auto failures = days::overDayBlocks(
        first_day, last_day, 250000,
        [&](std::int64_t a, std::int64_t b, std::vector<std::string>& out) {
            const std::int64_t start = a + (step - a % step) % step;
            for (std::int64_t wide = start; wide <= b && out.size() < 20; wide += step) {
                const auto day = static_cast<Day>(wide);
                auto date = [day](Calendar c, int n) {
                    return to_date(Variant{c, static_cast<std::uint8_t>(n)}, day);
                };
                auto bad = [&](const char* what, const DateResult& r) {
                    out.push_back("day " + std::to_string(day) + ": " + what + " " + text(r.date));
                };
                const Date j = date(Calendar::julian, 1).date;
                DateResult r = date(Calendar::julian, 2);
                if (!r.ok() || r.date != Date{j.day, j.month, j.year + 38}) bad("Spanish era", r);
                r = date(Calendar::byzantine, 1);
                if (!r.ok() || r.date != Date{j.day, (j.month + 2) % 12 + 1,
                                              j.year + (j.month >= 10 ? 312 : 311)})
                    bad("Byzantine 1", r);
                r = date(Calendar::byzantine, 2);
                if (!r.ok() || r.date != Date{j.day, (j.month + 3) % 12 + 1,
                                              j.year + (j.month >= 9 ? 312 : 311)})
                    bad("Byzantine 2", r);
                const Date e = date(Calendar::egyptian, 1).date;
                const std::int32_t egyptianShift[] = {0, 0, 424, 863, 884};
                for (int n = 2; n <= 4; ++n) {
                    r = date(Calendar::egyptian, n);
                    if (!r.ok() || r.date != Date{e.day, e.month, e.year - egyptianShift[n]})
                        bad("Egyptian", r);
                }
                const Date c = date(Calendar::coptic, 1).date;
                const std::int32_t copticShift[] = {0, 0, 0, 313, 607};
                for (int n = 2; n <= 4; ++n) {
                    r = date(Calendar::coptic, n);
                    if (!r.ok() || r.date != Date{c.day, c.month, c.year + copticShift[n]})
                        bad("Coptic", r);
                }
                // Same year and day of the year; only Andarjah's place differs.
                const Date p = date(Calendar::persian, 1).date;
                const std::int32_t lateDay = 30 * (p.month - 1) + p.day;
                r = date(Calendar::persian, 2);
                const Date q = r.date;
                const std::int32_t earlyDay =
                    q.month <= 9 ? 30 * (q.month - 1) + q.day : 245 + 30 * (q.month - 10) + q.day;
                if (!r.ok() || earlyDay != lateDay || q.year != p.year) bad("Persian 2", r);
            }
        });
    for (const auto& f : failures)
        ADD_FAILURE() << f;
}

}  // namespace
}  // namespace vesk::testing
