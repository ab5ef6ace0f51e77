// Names and machine keys of the public interface. The names are the code
// page 437 tables of the screens, turned into UTF-8 at compile time.
#include <array>

#include "engine/calendars/calendars.h"
#include "engine/cp437.h"
#include "engine/name_tables.h"
#include "engine/western/region_table.h"
#include "vesk/detail/ascii.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

namespace {

// Long enough for every name of the tables (a code page 437 byte becomes at
// most three bytes of UTF-8).
struct Utf8Name {
    char bytes[64] = {};
    std::uint8_t size = 0;
    constexpr std::string_view view() const { return {bytes, size}; }
};

constexpr Utf8Name toUtf8(std::string_view text) {
    Utf8Name n;
    for (char ch : text) {
        const char32_t cp = cp437ToUnicode(static_cast<std::uint8_t>(ch));
        if (cp < 0x80) {
            n.bytes[n.size++] = static_cast<char>(cp);
        } else if (cp < 0x800) {
            n.bytes[n.size++] = static_cast<char>(0xC0 | (cp >> 6));
            n.bytes[n.size++] = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            n.bytes[n.size++] = static_cast<char>(0xE0 | (cp >> 12));
            n.bytes[n.size++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            n.bytes[n.size++] = static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return n;
}

template <std::size_t N>
constexpr std::array<Utf8Name, N> toUtf8(const std::string_view (&names)[N]) {
    std::array<Utf8Name, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = toUtf8(names[i]);
    return out;
}

constexpr auto CalendarNamesUtf8 = [] {
    std::array<Utf8Name, all_calendar_count> out{};
    for (int k = 0; k < all_calendar_count; ++k)
        out[k] = toUtf8(detail::calendar_rows[k].name);
    return out;
}();
constexpr auto VariantNamesUtf8 = [] {
    std::array<Utf8Name, detail::variant_row_count> out{};
    for (int i = 0; i < detail::variant_row_count; ++i)
        out[i] = toUtf8(detail::variant_rows[i].name);
    return out;
}();
constexpr auto WeekdayNamesUtf8 = toUtf8(WeekdayNames);

constexpr std::array<std::array<Utf8Name, 13>, MonthNameGroupCount> monthNamesUtf8() {
    std::array<std::array<Utf8Name, 13>, MonthNameGroupCount> out{};
    for (int g = 0; g < MonthNameGroupCount; ++g)
        out[g] = toUtf8(MonthNames[g]);
    return out;
}
constexpr auto MonthNamesUtf8 = monthNamesUtf8();

// "julian/spanish-era", or the calendar's key for a calendar of one variant.
struct FullKey {
    char bytes[40] = {};
    std::uint8_t size = 0;
    constexpr std::string_view view() const { return {bytes, size}; }
};

constexpr auto FullKeys = [] {
    std::array<FullKey, detail::variant_row_count> out{};
    for (int i = 0; i < detail::variant_row_count; ++i) {
        const detail::VariantRow& row = detail::variant_rows[i];
        FullKey& f = out[i];
        auto add = [&](std::string_view t) {
            for (char ch : t)
                f.bytes[f.size++] = ch;
        };
        add(detail::calendar_rows[static_cast<int>(row.calendar)].key);
        if (detail::table_variant_count(row.calendar) > 1) {
            add("/");
            add(row.part);
        }
    }
    return out;
}();

// text names key (lower-case) when ASCII letter case is ignored.
bool sameKey(std::string_view text, std::string_view key) {
    return detail::ascii_iequal(text, key);
}

constexpr std::string_view UnitKeys[] = {"day", "week", "month", "year", "ten_years", "century"};

}  // namespace

// The row of a variant of the table; -1 for western and invalid ones.
int rowIndex(Variant v) noexcept {
    const detail::VariantRow* row = detail::variant_row(v);
    return row != nullptr ? static_cast<int>(row - detail::variant_rows) : -1;
}

std::string_view calendar_name(Calendar c) noexcept {
    if (c == Calendar::western) return "Western";
    const auto k = static_cast<unsigned>(c);
    return k < all_calendar_count ? CalendarNamesUtf8[k].view() : std::string_view{};
}

std::string_view variant_name(Variant v) noexcept {
    if (v.calendar == Calendar::western) return western_region_name(v.number);
    const int i = rowIndex(v);
    return i >= 0 ? VariantNamesUtf8[i].view() : std::string_view{};
}

std::string_view month_name(Variant v, int month) noexcept {
    if (!is_valid(v) || month < 1 || month > month_positions(v.calendar)) return {};
    if (v.calendar == Calendar::western)
        return month <= 12 ? MonthNamesUtf8[JulianNames][month - 1].view() : std::string_view{};
    if (detail::is_added_calendar(v.calendar)) return calendars::monthName(v, month);
    const auto kind = static_cast<Calendar>(v.calendar);
    const int group = monthNameGroup(kind);
    const int slot = monthSlot(kind, v.number, month);
    if (group < 0 || slot < 1 || slot > 13) return {};
    return MonthNamesUtf8[group][slot - 1].view();
}

std::string_view weekday_name(int weekday) noexcept {
    return weekday >= 0 && weekday < 7 ? WeekdayNamesUtf8[weekday].view() : std::string_view{};
}

std::string_view stem_name(int stem) noexcept {
    return stem >= 1 && stem <= 10 ? StemNames[stem] : std::string_view{};
}

std::string_view branch_name(int branch) noexcept {
    return branch >= 1 && branch <= 12 ? BranchNames[branch] : std::string_view{};
}

std::string_view animal_name(int animal) noexcept {
    return animal >= 1 && animal <= 12 ? AnimalNames[animal] : std::string_view{};
}

std::string_view yuan_name(int yuan) noexcept {
    return yuan >= 1 && yuan <= 3 ? YuanNames[yuan] : std::string_view{};
}

std::string_view calendar_key(Calendar c) noexcept {
    if (c == Calendar::western) return "western";
    const auto k = static_cast<unsigned>(c);
    return k < all_calendar_count ? detail::calendar_rows[k].key : std::string_view{};
}

std::string_view variant_key(Variant v) noexcept {
    if (v.calendar == Calendar::western) return western::regionVariantKey(v.number);
    const int i = rowIndex(v);
    return i >= 0 ? FullKeys[i].view() : std::string_view{};
}

std::string_view variant_part(Variant v) noexcept {
    if (v.calendar == Calendar::western) return western_region_key(v.number);
    const int i = rowIndex(v);
    return i >= 0 ? detail::variant_rows[i].part : std::string_view{};
}

std::string_view status_key(Status s) noexcept {
    switch (s) {
        case Status::not_representable:
            return "not_representable";
        case Status::valid:
            return "valid";
        case Status::day_beyond_month:
            return "day_beyond_month";
        case Status::not_leap_year:
            return "not_leap_year";
        case Status::too_early:
            return "too_early";
        case Status::month_absent:
            return "month_absent";
        case Status::heshvan_short:
            return "heshvan_short";
        case Status::kislev_short:
            return "kislev_short";
        case Status::too_late:
            return "too_late";
        case Status::month_of_29_days:
            return "month_of_29_days";
        case Status::no_such_day_earlier:
            return "no_such_day_earlier";
        case Status::skipped_day:
            return "skipped_day";
    }
    return {};
}

bool parse_calendar_key(std::string_view text, Calendar& out) noexcept {
    if (sameKey(text, "western")) {
        out = Calendar::western;
        return true;
    }
    for (int k = 0; k < all_calendar_count; ++k) {
        if (sameKey(text, detail::calendar_rows[k].key)) {
            out = static_cast<Calendar>(k);
            return true;
        }
    }
    return false;
}

bool parse_variant_key(std::string_view text, Variant& out) noexcept {
    const std::size_t slash = text.find('/');
    Calendar c{};
    if (!parse_calendar_key(text.substr(0, slash), c)) return false;
    // A region must be named: "western" alone says nothing of the reform.
    if (slash == std::string_view::npos && c == Calendar::western) return false;
    if (slash == std::string_view::npos) {
        out = Variant{c, 1};
        return true;
    }
    const std::string_view part = text.substr(slash + 1);
    for (int v = 1; v <= variant_count(c); ++v) {
        const Variant candidate{c, static_cast<std::uint8_t>(v)};
        if (sameKey(part, variant_part(candidate))) {
            out = candidate;
            return true;
        }
    }
    return false;
}

std::string_view version() noexcept {
    return VESK_VERSION_STRING;
}

std::string_view unit_key(Unit u) noexcept {
    const auto i = static_cast<unsigned>(u);
    return i < std::size(UnitKeys) ? UnitKeys[i] : std::string_view{};
}

bool parse_unit_key(std::string_view text, Unit& out) noexcept {
    for (unsigned i = 0; i < std::size(UnitKeys); ++i) {
        if (sameKey(text, UnitKeys[i])) {
            out = static_cast<Unit>(i);
            return true;
        }
    }
    return false;
}

}  // namespace v1
}  // namespace vesk
