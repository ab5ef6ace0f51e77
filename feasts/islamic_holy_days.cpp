// The Islamic holy days of the tabular calendars.
#include <array>

#include "feasts/internal.h"
#include "vesk/holy_days.h"

namespace vesk {
inline namespace v1 {

namespace {

struct HolyRow {
    std::string_view key;
    std::string_view name;
    int month;
    int day;
};

constexpr std::array<HolyRow, islamic_holy_day_count> rows{{
    {"new-year", "Islamic New Year (1 Muharram)", 1, 1},
    {"ashura", "Ashura", 1, 10},
    {"mawlid", "Mawlid an-Nabi", 3, 12},
    {"ramadan", "First of Ramadan", 9, 1},
    {"laylat-al-qadr", "Laylat al-Qadr", 9, 27},
    {"eid-al-fitr", "Eid al-Fitr", 10, 1},
    {"eid-al-adha", "Eid al-Adha", 12, 10},
}};

const HolyRow* rowOf(IslamicHolyDay h) noexcept {
    const auto i = static_cast<unsigned>(h);
    return i < rows.size() ? &rows[i] : nullptr;
}

}  // namespace

DayResult islamic_holy_day(int variant, std::int32_t hijri_year, IslamicHolyDay h) noexcept {
    const HolyRow* row = rowOf(h);
    if (row == nullptr || variant < 1 || variant > variant_count(Calendar::islamic))
        return DayResult{};
    return fast::islamic_to_day(variant, Date{row->day, row->month, hijri_year});
}

std::string_view islamic_holy_day_name(IslamicHolyDay h) noexcept {
    const HolyRow* row = rowOf(h);
    return row ? row->name : std::string_view{};
}

std::string_view islamic_holy_day_key(IslamicHolyDay h) noexcept {
    const HolyRow* row = rowOf(h);
    return row ? row->key : std::string_view{};
}

}  // namespace v1
}  // namespace vesk
