// The public reader of vesk/parse.h over the reader of vesk-convert: one
// parser per calendar, built on the first call and read-only after.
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

struct Parsers {
    // Without a year count, by calendar; the Western calendar also with each
    // count.
    std::array<std::optional<InputParser>, all_calendar_count> plain;
    std::optional<InputParser> westernJanuary, westernHistorical;

    Parsers() {
        for (int k = 0; k < all_calendar_count; ++k)
            plain[static_cast<std::size_t>(k)].emplace(static_cast<Calendar>(k));
        westernJanuary.emplace(Calendar::western, YearCount::january);
        westernHistorical.emplace(Calendar::western, YearCount::historical);
    }

    const InputParser& of(Calendar c, const ParseOptions& o) const {
        if (c == Calendar::western && o.has_year_count)
            return o.year_count == YearCount::historical ? *westernHistorical : *westernJanuary;
        return *plain[static_cast<std::size_t>(c)];
    }
};

const Parsers& parsers() {
    static const Parsers all;
    return all;
}

ParseResult read(Variant v, std::string_view text, const ParseOptions& options) {
    ParseResult r;
    if (!is_valid(v)) {
        r.message = "no such calendar or variant";
        return r;
    }
    const ParsedInput p = parsers().of(v.calendar, options).parse(text, v.number);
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
