#include "records/gedcom_words.h"

#include <iterator>

#include "vesk/detail/ascii.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {
namespace records {

namespace {

struct CalendarWord {
    std::string_view word;
    GedcomCalendar calendar;
};

constexpr CalendarWord CalendarWords[] = {
    {"@#DGREGORIAN@", GedcomCalendar::gregorian}, {"@#DJULIAN@", GedcomCalendar::julian},
    {"@#DHEBREW@", GedcomCalendar::hebrew},       {"@#DFRENCH R@", GedcomCalendar::french},
    {"@#DROMAN@", GedcomCalendar::roman},         {"@#DUNKNOWN@", GedcomCalendar::unknown},
    {"GREGORIAN", GedcomCalendar::gregorian},     {"JULIAN", GedcomCalendar::julian},
    {"HEBREW", GedcomCalendar::hebrew},           {"FRENCH_R", GedcomCalendar::french},
};

constexpr std::string_view GregorianCodes[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// Month positions of the library: Adar is the first Adar of a leap year,
// Adar Sheni position 7.
constexpr std::string_view HebrewCodes[] = {"TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS",
                                            "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL"};
constexpr std::string_view FrenchCodes[] = {"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                                            "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};

template <std::size_t N>
int find(const std::string_view (&codes)[N], std::string_view code) {
    for (std::size_t i = 0; i < N; ++i)
        if (detail::ascii_iequal(codes[i], code)) return static_cast<int>(i) + 1;
    return 0;
}

template <std::size_t N>
std::string_view at(const std::string_view (&codes)[N], int month) {
    return month >= 1 && month <= static_cast<int>(N) ? codes[month - 1] : std::string_view{};
}

}  // namespace

std::optional<GedcomCalendar> gedcomCalendar(std::string_view word) noexcept {
    for (const CalendarWord& w : CalendarWords)
        if (detail::ascii_iequal(w.word, word)) return w.calendar;
    // 7.0 extension calendars are tags that begin with an underscore; a
    // 5.5.1 escape of any other name is no calendar VESK knows either.
    if (word.size() > 1 && word[0] == '_') return GedcomCalendar::extension;
    if (word.size() > 4 && word.substr(0, 3) == "@#D" && word.back() == '@')
        return GedcomCalendar::extension;
    return std::nullopt;
}

std::string_view gedcomCalendarName(GedcomCalendar c) noexcept {
    switch (c) {
        case GedcomCalendar::gregorian:
            return "Gregorian";
        case GedcomCalendar::julian:
            return "Julian";
        case GedcomCalendar::hebrew:
            return "Hebrew";
        case GedcomCalendar::french:
            return "French Republican";
        case GedcomCalendar::roman:
            return "Roman";
        case GedcomCalendar::unknown:
            return "unknown";
        case GedcomCalendar::extension:
            return "extension";
    }
    return {};
}

std::optional<Variant> gedcomVariant(GedcomCalendar c) noexcept {
    Variant v;
    switch (c) {
        case GedcomCalendar::gregorian:
            return Variant{Calendar::gregorian, 1};
        case GedcomCalendar::julian:
            return Variant{Calendar::julian, 1};
        case GedcomCalendar::hebrew:
            return Variant{Calendar::hebrew, 1};
        case GedcomCalendar::french:
            if (parse_variant_key("french", v)) return v;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<GedcomCalendar> gedcomCalendarOf(Variant v) noexcept {
    if (!is_valid(v)) return std::nullopt;
    switch (v.calendar) {
        case Calendar::gregorian:
            return GedcomCalendar::gregorian;
        case Calendar::julian:
            return GedcomCalendar::julian;
        case Calendar::hebrew:
            return GedcomCalendar::hebrew;
        default:
            break;
    }
    Variant french;
    if (parse_variant_key("french", french) && french.calendar == v.calendar)
        return GedcomCalendar::french;
    return std::nullopt;
}

int gedcomMonth(GedcomCalendar c, std::string_view code) noexcept {
    switch (c) {
        case GedcomCalendar::gregorian:
        case GedcomCalendar::julian:
            return find(GregorianCodes, code);
        case GedcomCalendar::hebrew:
            return find(HebrewCodes, code);
        case GedcomCalendar::french:
            return find(FrenchCodes, code);
        default:
            return 0;
    }
}

std::optional<GedcomCalendar> calendarOfMonthCode(std::string_view code) noexcept {
    if (find(GregorianCodes, code)) return GedcomCalendar::gregorian;
    if (find(HebrewCodes, code)) return GedcomCalendar::hebrew;
    if (find(FrenchCodes, code)) return GedcomCalendar::french;
    return std::nullopt;
}

std::string_view gedcomMonthCode(GedcomCalendar c, int month) noexcept {
    switch (c) {
        case GedcomCalendar::gregorian:
        case GedcomCalendar::julian:
            return at(GregorianCodes, month);
        case GedcomCalendar::hebrew:
            return at(HebrewCodes, month);
        case GedcomCalendar::french:
            return at(FrenchCodes, month);
        default:
            return {};
    }
}

std::string_view gedcomEscape(GedcomCalendar c, bool v70) noexcept {
    switch (c) {
        case GedcomCalendar::julian:
            return v70 ? "JULIAN" : "@#DJULIAN@";
        case GedcomCalendar::hebrew:
            return v70 ? "HEBREW" : "@#DHEBREW@";
        case GedcomCalendar::french:
            return v70 ? "FRENCH_R" : "@#DFRENCH R@";
        default:
            return {};
    }
}

}  // namespace records
}  // namespace v1
}  // namespace vesk
