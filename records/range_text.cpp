#include "records/range_text.h"

#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {
namespace records {

namespace {

std::string calendarWords(Variant v) {
    if (v.calendar == Calendar::western)
        return "the Western calendar of " + std::string(western_region_name(v.number));
    return "the " + std::string(calendar_name(v.calendar)) + " calendar";
}

}  // namespace

DateRange refuse(Variant v, Status s, const std::string& what) {
    DateRange r;
    r.status = s == Status::valid ? Status::not_representable : s;
    r.variant = v;
    r.end_variant = v;
    if (!is_valid(v)) {
        r.message = "no calendar of VESK has that variant.";
        return r;
    }
    switch (r.status) {
        case Status::too_early:
            r.message = what + " of " + calendarWords(v) +
                        " begins before the first day VESK converts (day 0, 1 January 4713 BC of "
                        "the Julian calendar).";
            break;
        case Status::too_late:
            r.message = what + " of " + calendarWords(v) +
                        " ends after the last day VESK converts (day 9999999).";
            break;
        default:
            r.message = what + " names no days of " + calendarWords(v) + ".";
            break;
    }
    return r;
}

DateRange refuseDate(Variant v, Status s, Date date) {
    DateRange r;
    r.status = s == Status::valid ? Status::not_representable : s;
    r.variant = v;
    r.end_variant = v;
    const bool said = v.calendar == Calendar::western
                          ? western_refusal_message(v.number, r.status, date, r.message)
                          : refusal_message(v, r.status, date, r.message);
    if (!said) {
        r.message = "the date " + std::to_string(date.day) + "." + std::to_string(date.month) +
                    "." + std::to_string(date.year) + " names no day of " + calendarWords(v) + ".";
    }
    return r;
}

DateRange refuseText(std::string sentence) {
    DateRange r;
    r.message = std::move(sentence);
    return r;
}

DateRange refuseCut(Variant v, int month, std::int32_t year) {
    DateRange r = refuse(v, Status::not_representable, "");
    const std::string_view name = month_name(Variant{Calendar::gregorian, 1}, month);
    r.message = std::string(name) + " " + std::to_string(year) + " in " +
                std::string(western_region_name(v.number)) +
                " is cut in two by the start of the year: write the day, or count the year "
                "from 1 January.";
    return r;
}

}  // namespace records
}  // namespace v1
}  // namespace vesk
