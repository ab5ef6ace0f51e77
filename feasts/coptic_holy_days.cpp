// The Coptic holy days: the new year, Christmas, Epiphany and the
// Alexandrian Easter; the Ethiopian ones are the same days.
#include <array>

#include "feasts/internal.h"
#include "vesk/holy_days.h"

namespace vesk {
inline namespace v1 {

namespace {

struct HolyRow {
    std::string_view key;
    std::string_view name;
    int month;  // 0: Easter, by the computus
    int day;
};

constexpr std::array<HolyRow, coptic_holy_day_count> rows{{
    {"nayrouz", "Nayrouz (Coptic New Year)", 1, 1},
    {"christmas", "Coptic Christmas (29 Koiak)", 4, 29},
    {"epiphany", "Epiphany (Theophany, 11 Tobi)", 5, 11},
    {"easter", "Coptic Easter (Alexandrian)", 0, 0},
}};

const HolyRow* rowOf(CopticHolyDay h) noexcept {
    const auto i = static_cast<unsigned>(h);
    return i < rows.size() ? &rows[i] : nullptr;
}

// The Era of the Martyrs.
constexpr int martyrs = 2;

}  // namespace

DayResult coptic_holy_day(std::int32_t coptic_year, CopticHolyDay h) noexcept {
    const HolyRow* row = rowOf(h);
    if (row == nullptr) return DayResult{};
    if (row->month == 0) return coptic_easter(coptic_year);
    return fast::coptic_to_day(martyrs, Date{row->day, row->month, coptic_year});
}

DayResult ethiopian_holy_day(std::int32_t ethiopian_year, CopticHolyDay h) noexcept {
    // The Amete Mihret era began 276 years before the Martyrs'.
    constexpr std::int64_t shift = 276;
    const std::int64_t coptic = std::int64_t{ethiopian_year} - shift;
    if (coptic < INT32_MIN) return DayResult{Status::too_early, 0};
    return coptic_holy_day(static_cast<std::int32_t>(coptic), h);
}

std::string_view coptic_holy_day_name(CopticHolyDay h) noexcept {
    const HolyRow* row = rowOf(h);
    return row ? row->name : std::string_view{};
}

std::string_view coptic_holy_day_key(CopticHolyDay h) noexcept {
    const HolyRow* row = rowOf(h);
    return row ? row->key : std::string_view{};
}

}  // namespace v1
}  // namespace vesk
