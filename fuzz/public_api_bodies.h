// Every function of the public interface (include/vesk/) under extreme and
// arbitrary arguments, shared by the fuzz target and any replay of its
// corpus. The interface promises a failing status or an empty name for any
// argument out of range and never undefined behaviour (the sanitizers watch
// that); this checks the statuses and that what succeeds comes back.
#pragma once

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "vesk/records.h"
#include "vesk/vesk.h"

namespace vesk {

namespace fuzz_api {

// Reads the fuzzer's bytes; past their end, zeros.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // A 32-bit value, often one of the edges.
    std::int32_t value() {
        static constexpr std::int32_t Edges[] = {INT32_MIN,
                                                 INT32_MIN + 1,
                                                 -1000001,
                                                 -1000000,
                                                 -1,
                                                 0,
                                                 1,
                                                 12,
                                                 13,
                                                 14,
                                                 31,
                                                 32,
                                                 347997,
                                                 347998,
                                                 last_day,
                                                 last_day + 1,
                                                 1000000,
                                                 1000001,
                                                 INT32_MAX - 1,
                                                 INT32_MAX};
        const std::uint8_t pick = byte();
        if (pick < sizeof Edges / sizeof Edges[0]) return Edges[pick];
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v = v << 8 | byte();
        return static_cast<std::int32_t>(v);
    }
    std::string_view text() {
        const std::size_t n = byte() % 24;
        const std::size_t take = std::min(n, size_ - std::min(at_, size_));
        const std::string_view t(reinterpret_cast<const char*>(data_) + at_, take);
        at_ += take;
        return t;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_, at_ = 0;
};

[[noreturn]] inline void fail(const std::string& what, Variant v, std::int32_t a, std::int32_t b,
                              std::int32_t c) {
    fuzz::fail("public_api", what + " (calendar " + std::to_string(int(v.calendar)) + " variant " +
                                 std::to_string(int(v.number)) + ": " + std::to_string(a) + " " +
                                 std::to_string(b) + " " + std::to_string(c) + ")");
}

inline bool inRange(std::int64_t day) {
    return day >= first_day && day <= last_day;
}

inline void name(std::string_view text, const char* what) {
    if (!fuzz::isValidUtf8(text)) fuzz::fail("public_api", std::string(what) + " not UTF-8");
}

}  // namespace fuzz_api

// Bytes: the calendar and variant as raw bytes, then the values one by one.
inline int fuzzPublicApiOnce(const std::uint8_t* data, std::size_t size) {
    using namespace fuzz_api;
    Bytes in(data, size);
    // Often a variant of the tables, sometimes any byte at all.
    const std::uint8_t rawCalendar = in.byte(), rawNumber = in.byte();
    const bool wild = (rawCalendar & 0x80) != 0;
    const auto calendar =
        static_cast<Calendar>(wild ? rawCalendar : rawCalendar % extended_calendar_count);
    const int count = variant_count(calendar);
    const auto number =
        static_cast<std::uint8_t>(wild || count == 0 ? rawNumber : 1 + rawNumber % count);
    const Variant v{calendar, number};
    const bool valid = is_valid(v);
    if (valid != (count > 0 && number >= 1 && number <= count))
        fail("is_valid disagrees with variant_count", v, 0, 0, 0);
    const std::int32_t a = in.value(), b = in.value(), c = in.value();

    // Day to date and back.
    const DateResult d = to_date(v, a);
    if (d.ok()) {
        if (!valid || !inRange(a)) fail("to_date accepted an argument out of range", v, a, 0, 0);
        if (calendar != Calendar::day_number && calendar != Calendar::western) {
            const DayResult back = to_day(v, d.date);
            if (!back.ok() || back.day != a) fail("to_date does not come back", v, a, 0, 0);
        }
    }
    // Date to day and back.
    const DayResult day = to_day(v, Date{a, b, c});
    if (day.ok()) {
        if (!valid || !inRange(day.day)) fail("to_day gave a day out of range", v, a, b, c);
        if (calendar != Calendar::day_number && calendar != Calendar::western) {
            const DateResult back = to_date(v, day.day);
            if (!back.ok() || !(back.date == Date{a, b, c}))
                fail("to_day does not come back", v, a, b, c);
        }
    }
    // A jump: any argument out of range fails.
    const std::uint8_t rawUnit = in.byte();
    const auto unit = static_cast<Unit>(rawUnit % 8);
    const std::int32_t steps = in.value();
    // The date of the start day where it has one (the interface asks for
    // it), else any date.
    const DateResult start = to_date(v, b);
    const Date date = start.ok() ? start.date : Date{a, c, a};
    const JumpResult j = jump(v, b, date, unit, steps);
    const bool jumpArgsOk = valid && inRange(b) && rawUnit % 8 <= 5 && steps >= -jump_count_limit &&
                            steps <= jump_count_limit && start.ok();
    if (j.ok() && !jumpArgsOk)
        fail("jump accepted an argument out of range", v, b, rawUnit % 8, steps);
    if (j.ok() && !inRange(j.day)) fail("jump left the range", v, b, rawUnit % 8, steps);

    // The Western calendar by region number.
    const int region = a;
    const WesternDateResult w = western_to_date(region, b);
    const bool regionOk = region >= 1 && region <= western_region_count();
    if (w.ok() && (!regionOk || !inRange(b)))
        fail("western_to_date accepted an argument out of range", v, region, b, 0);
    for (YearCount yc : {YearCount::january, YearCount::historical, static_cast<YearCount>(c)}) {
        const DayResult wd = western_to_day(region, Date{b, c, a}, yc);
        if (wd.ok() && (!regionOk || !inRange(wd.day)))
            fail("western_to_day accepted an argument out of range", v, region, b, c);
    }
    (void)western_year_is_ambiguous(region, Date{a, b, c});
    const WesternDateResult ws = western_to_date(region, c);
    const Date wdate = ws.ok() ? ws.value.date : Date{a, b, a};
    const JumpResult wj = western_jump(region, c, wdate, unit, steps);
    const bool westernJumpOk = regionOk && inRange(c) && ws.ok() && rawUnit % 8 <= 5 &&
                               steps >= -jump_count_limit && steps <= jump_count_limit;
    if (wj.ok() && !westernJumpOk)
        fail("western_jump accepted an argument out of range", v, region, c, steps);
    (void)western_reform(region);
    name(western_region_key(region), "western_region_key");
    name(western_region_name(region), "western_region_name");
    name(style_key(static_cast<Style>(rawNumber)), "style_key");

    // Lengths and leap years: no undefined behaviour, sane values.
    (void)is_leap_year(v, a);
    const int ml = month_length(v, b, (c & 1) != 0);
    const int mly = month_length_in_year(v, b, a);
    const int yl = year_length(v, a);
    if (ml < 0 || ml > 31 || mly < 0 || mly > 31 || yl < 0 || yl > 385)
        fail("a length out of range", v, a, b, c);
    if (!valid && (ml != 0 || mly != 0 || yl != 0 || era_first_day(v) != 0))
        fail("an invalid variant has a length or an era", v, a, b, c);
    (void)month_positions(calendar);
    const int wd = weekday(a);
    if (wd < 0 || wd > 6) fail("weekday out of range", v, a, 0, 0);

    // Names and keys.
    name(calendar_name(calendar), "calendar_name");
    name(variant_name(v), "variant_name");
    name(month_name(v, b), "month_name");
    name(weekday_name(a), "weekday_name");
    name(calendar_key(calendar), "calendar_key");
    name(variant_key(v), "variant_key");
    name(variant_part(v), "variant_part");
    name(status_key(static_cast<Status>(static_cast<std::int16_t>(a))), "status_key");
    name(stem_name(a), "stem_name");
    name(branch_name(a), "branch_name");
    name(animal_name(a), "animal_name");
    name(yuan_name(a), "yuan_name");
    if (!valid && !variant_name(v).empty()) fail("an invalid variant has a name", v, 0, 0, 0);
    Calendar parsedCalendar{};
    Variant parsedVariant{};
    const std::string_view key = in.text();
    if (parse_variant_key(key, parsedVariant) && !is_valid(parsedVariant))
        fail("parse_variant_key gave an invalid variant", parsedVariant, 0, 0, 0);
    if (parse_calendar_key(key, parsedCalendar) && variant_count(parsedCalendar) == 0)
        fail("parse_calendar_key gave no calendar", v, 0, 0, 0);
    std::string sentence;
    const auto status = static_cast<Status>(static_cast<std::int16_t>(c));
    if (refusal_message(v, status, Date{a, b, c}, sentence)) name(sentence, "refusal_message");
    if (western_refusal_message(region, status, Date{a, b, c}, sentence))
        name(sentence, "western_refusal_message");

    // The Uighur cycles and the Hebrew calendar of the library.
    const UighurCycleResult u = uighur_cycle(a, b);
    if (u.cycle_year < 1 || u.cycle_year > 60 || u.yuan < 1 || u.yuan > 3 || u.day_cycle < 1 ||
        u.day_cycle > 60 || u.day_stem < 1 || u.day_stem > 10 || u.day_branch < 1 ||
        u.day_branch > 12 || u.animal < 1 || u.animal > 12 || u.year_stem < 1 || u.year_stem > 10 ||
        u.year_branch < 1 || u.year_branch > 12)
        fail("uighur_cycle out of range", v, a, b, 0);
    const DateResult h = hebrew_to_date(a);
    if (h.ok() && (a < 347998 || a > last_day)) fail("hebrew_to_date out of range", v, a, 0, 0);
    const DayResult hd = hebrew_to_day(Date{a, b, c});
    if (hd.ok() && !inRange(hd.day)) fail("hebrew_to_day out of range", v, a, b, c);

    // Record dates: a range is ordered and inside the days, and what is
    // written in GEDCOM reads back to the same days.
    const std::string_view written = in.text();
    for (const DateRange& r : {read_gedcom_date(written), read_record_date(v, written),
                               year_range(v, a), month_range(v, b, c)}) {
        if (r.ok() && (r.first > r.last || !inRange(r.first) || !inRange(r.last)))
            fail("a record range out of order or range", v, r.first, r.last, 0);
        if (!r.ok() && r.message.empty() && r.kind != DateKind::phrase)
            fail("a refused record date without a sentence", v, a, b, c);
        if (!r.ok()) continue;
        name(gedcom_range(r, v), "gedcom_range");
        if (r.first == r.last && gedcom_writes(v)) {
            const std::string g = gedcom_date(v, r.first);
            const DateRange back = read_gedcom_date(g);
            if (!g.empty() && (!back.ok() || back.first != r.first))
                fail("a GEDCOM date does not read back", v, r.first, 0, 0);
        }
    }
    return 0;
}

}  // namespace vesk
