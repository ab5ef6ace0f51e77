// The public reader of vesk/parse.h over the reader of vesk-convert: the
// names of every calendar keyed on the first call and read-only after.
#include <array>
#include <new>
#include <optional>

#include "parse/input_parse.h"
#include "parse/name_lookup.h"
#include "vesk/parse.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

namespace {

using convert::InputParser;
using convert::ParsedInput;

// The names of each calendar, keyed once.
struct Indexes {
    std::array<std::optional<convert::NameIndex>, all_calendar_count> of;

    Indexes() {
        for (int k = 0; k < all_calendar_count; ++k)
            of[static_cast<std::size_t>(k)].emplace(static_cast<Calendar>(k));
    }
};

const convert::NameIndex& namesOf(Calendar c) {
    static const Indexes all;
    return *all.of[static_cast<std::size_t>(c)];
}

bool validCentury(const ParseOptions& o) {
    return !o.has_century || (o.century >= 0 && o.century <= 9900 && o.century % 100 == 0);
}

ParseResult read(Variant v, std::string_view text, const ParseOptions& options) {
    ParseResult r;
    if (!is_valid(v)) {
        r.message = "no such calendar or variant";
        return r;
    }
    if (!validCentury(options)) {
        r.message = "the century of two-digit years is a multiple of 100 from 0 to 9900";
        return r;
    }
    convert::ReadingRules rules;
    if (options.has_year_count) rules.yearStart = options.year_count;
    rules.order = options.order;
    if (options.has_century) rules.century = options.century;
    const InputParser parser(namesOf(v.calendar), v.calendar, rules);
    const ParsedInput p = parser.parse(text, v.number);
    if (p.kind == ParsedInput::Kind::Error) {
        r.message = p.error;
        return r;
    }
    r.variant = p.variant;
    if (p.kind == ParsedInput::Kind::Day) {
        r.status = ParseStatus::ok;
        r.day = p.day;
        r.date = Date{p.day, 0, 0};
        return r;
    }
    r.date = p.date;
    r.count = p.count;
    // A western year may be the region's legal year.
    const DayResult d = p.variant.calendar == Calendar::western
                            ? western_to_day(p.variant.number, p.date, p.count)
                            : to_day(p.variant, p.date);
    if (d.ok()) {
        r.status = ParseStatus::ok;
        r.day = d.day;
        return r;
    }
    r.status = ParseStatus::no_such_day;
    r.date_status = d.status;
    if (!refusal_message(p.variant, d.status, p.date, r.message))
        r.message = "This date cannot be converted.";
    return r;
}

}  // namespace

Variant default_variant(Calendar c) noexcept {
    Variant civil;
    if (c == Calendar::islamic && parse_variant_key("islamic/civil-16", civil)) return civil;
    return Variant{c, 1};
}

ParseResult parse_date(Variant v, std::string_view text, const ParseOptions& options) noexcept {
    try {
        return read(v, text, options);
    } catch (const std::bad_alloc&) {
        ParseResult r;
        r.status = ParseStatus::out_of_memory;
        return r;
    }
}

CalendarLookup find_calendar(std::string_view text) noexcept {
    try {
        const convert::CalendarMatch m = convert::findCalendar(text);
        CalendarLookup r;
        r.ok = m.ok;
        if (!m.ok) {
            r.message = m.error;
            return r;
        }
        r.variant = Variant{m.calendar, m.variant != 0 ? m.variant : std::uint8_t{1}};
        r.variant_named = m.variant != 0;
        return r;
    } catch (const std::bad_alloc&) {
        return CalendarLookup{};
    }
}

}  // namespace v1
}  // namespace vesk
