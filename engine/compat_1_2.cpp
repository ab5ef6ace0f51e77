// The names of 1.2.0, which had no inline namespace vesk::v1: programs
// built against it call these. Each is the call of today under its old
// mangled name, bound to the version node VESK_1.2 by libvesk.map. The list
// is closed: a function new after 1.2.0 has only its vesk::v1 name.
#include "vesk/vesk.h"

// A function of the old name that calls today's: the argument types are the
// same types, only their namespace in the mangled name differs.
#define VESK_OLD_NAME(mangled) __asm__(mangled) __attribute__((visibility("default")))

namespace vesk::compat_1_2 {

std::string_view animal_name(int animal) noexcept VESK_OLD_NAME("_ZN4vesk11animal_nameEi");
std::string_view animal_name(int animal) noexcept {
    return ::vesk::animal_name(animal);
}

std::string_view branch_name(int branch) noexcept VESK_OLD_NAME("_ZN4vesk11branch_nameEi");
std::string_view branch_name(int branch) noexcept {
    return ::vesk::branch_name(branch);
}

std::string_view calendar_key(Calendar c) noexcept
    VESK_OLD_NAME("_ZN4vesk12calendar_keyENS_8CalendarE");
std::string_view calendar_key(Calendar c) noexcept {
    return ::vesk::calendar_key(c);
}

std::string_view calendar_name(Calendar c) noexcept
    VESK_OLD_NAME("_ZN4vesk13calendar_nameENS_8CalendarE");
std::string_view calendar_name(Calendar c) noexcept {
    return ::vesk::calendar_name(c);
}

DayResult detail_hebrew_day_of(std::int32_t day, std::int32_t month, std::int32_t year) noexcept
    VESK_OLD_NAME("_ZN4vesk6detail13hebrew_day_ofEiii");
DayResult detail_hebrew_day_of(std::int32_t day, std::int32_t month, std::int32_t year) noexcept {
    return ::vesk::detail::hebrew_day_of(day, month, year);
}

detail::PackedDate detail_hebrew_to_date_packed(Day day) noexcept
    VESK_OLD_NAME("_ZN4vesk6detail21hebrew_to_date_packedEi");
detail::PackedDate detail_hebrew_to_date_packed(Day day) noexcept {
    return ::vesk::detail::hebrew_to_date_packed(day);
}

DayResult detail_library_day_of(Variant v, std::int32_t day, std::int32_t month,
                                std::int32_t year) noexcept
    VESK_OLD_NAME("_ZN4vesk6detail14library_day_ofENS_7VariantEiii");
DayResult detail_library_day_of(Variant v, std::int32_t day, std::int32_t month,
                                std::int32_t year) noexcept {
    return ::vesk::detail::library_day_of(v, day, month, year);
}

DateResult detail_library_to_date(Variant v, Day day) noexcept
    VESK_OLD_NAME("_ZN4vesk6detail15library_to_dateENS_7VariantEi");
DateResult detail_library_to_date(Variant v, Day day) noexcept {
    return ::vesk::detail::library_to_date(v, day);
}

DayResult detail_library_to_day(Variant v, Date date) noexcept
    VESK_OLD_NAME("_ZN4vesk6detail14library_to_dayENS_7VariantENS_4DateE");
DayResult detail_library_to_day(Variant v, Date date) noexcept {
    return ::vesk::detail::library_to_day(v, date);
}

Day era_first_day(Variant v) noexcept VESK_OLD_NAME("_ZN4vesk13era_first_dayENS_7VariantE");
Day era_first_day(Variant v) noexcept {
    return ::vesk::era_first_day(v);
}

DayResult hebrew_to_day(Date date) noexcept VESK_OLD_NAME("_ZN4vesk13hebrew_to_dayENS_4DateE");
DayResult hebrew_to_day(Date date) noexcept {
    return ::vesk::hebrew_to_day(date);
}

bool is_leap_year(Variant v, std::int32_t year) noexcept
    VESK_OLD_NAME("_ZN4vesk12is_leap_yearENS_7VariantEi");
bool is_leap_year(Variant v, std::int32_t year) noexcept {
    return ::vesk::is_leap_year(v, year);
}

bool is_valid(Variant v) noexcept VESK_OLD_NAME("_ZN4vesk8is_validENS_7VariantE");
bool is_valid(Variant v) noexcept {
    return ::vesk::is_valid(v);
}

JumpResult jump(Variant v, Day from, Date date, Unit unit, std::int32_t count) noexcept
    VESK_OLD_NAME("_ZN4vesk4jumpENS_7VariantEiNS_4DateENS_4UnitEi");
JumpResult jump(Variant v, Day from, Date date, Unit unit, std::int32_t count) noexcept {
    return ::vesk::jump(v, from, date, unit, count);
}

int month_length(Variant v, int month, bool leap) noexcept
    VESK_OLD_NAME("_ZN4vesk12month_lengthENS_7VariantEib");
int month_length(Variant v, int month, bool leap) noexcept {
    return ::vesk::month_length(v, month, leap);
}

int month_length_in_year(Variant v, int month, std::int32_t year) noexcept
    VESK_OLD_NAME("_ZN4vesk20month_length_in_yearENS_7VariantEii");
int month_length_in_year(Variant v, int month, std::int32_t year) noexcept {
    return ::vesk::month_length_in_year(v, month, year);
}

std::string_view month_name(Variant v, int month) noexcept
    VESK_OLD_NAME("_ZN4vesk10month_nameENS_7VariantEi");
std::string_view month_name(Variant v, int month) noexcept {
    return ::vesk::month_name(v, month);
}

int month_positions(Calendar c) noexcept VESK_OLD_NAME("_ZN4vesk15month_positionsENS_8CalendarE");
int month_positions(Calendar c) noexcept {
    return ::vesk::month_positions(c);
}

bool parse_calendar_key(std::string_view text, Calendar& out) noexcept VESK_OLD_NAME(
    "_ZN4vesk18parse_calendar_keyESt17basic_string_viewIcSt11char_traitsIcEERNS_8CalendarE");
bool parse_calendar_key(std::string_view text, Calendar& out) noexcept {
    return ::vesk::parse_calendar_key(text, out);
}

bool parse_unit_key(std::string_view text, Unit& out) noexcept
    VESK_OLD_NAME("_ZN4vesk14parse_unit_keyESt17basic_string_viewIcSt11char_traitsIcEERNS_4UnitE");
bool parse_unit_key(std::string_view text, Unit& out) noexcept {
    return ::vesk::parse_unit_key(text, out);
}

bool parse_variant_key(std::string_view text, Variant& out) noexcept VESK_OLD_NAME(
    "_ZN4vesk17parse_variant_keyESt17basic_string_viewIcSt11char_traitsIcEERNS_7VariantE");
bool parse_variant_key(std::string_view text, Variant& out) noexcept {
    return ::vesk::parse_variant_key(text, out);
}

bool refusal_message(Variant v, Status s, Date date, std::string& out) noexcept VESK_OLD_NAME(
    "_ZN4vesk15refusal_messageENS_7VariantENS_6StatusENS_4DateERNSt7__cxx1112basic_"
    "stringIcSt11char_traitsIcESaIcEEE");
bool refusal_message(Variant v, Status s, Date date, std::string& out) noexcept {
    return ::vesk::refusal_message(v, s, date, out);
}

std::string_view status_key(Status s) noexcept VESK_OLD_NAME("_ZN4vesk10status_keyENS_6StatusE");
std::string_view status_key(Status s) noexcept {
    return ::vesk::status_key(s);
}

std::string_view stem_name(int stem) noexcept VESK_OLD_NAME("_ZN4vesk9stem_nameEi");
std::string_view stem_name(int stem) noexcept {
    return ::vesk::stem_name(stem);
}

std::string_view style_key(Style s) noexcept VESK_OLD_NAME("_ZN4vesk9style_keyENS_5StyleE");
std::string_view style_key(Style s) noexcept {
    return ::vesk::style_key(s);
}

UighurCycleResult uighur_cycle(Day day, std::int32_t year) noexcept
    VESK_OLD_NAME("_ZN4vesk12uighur_cycleEii");
UighurCycleResult uighur_cycle(Day day, std::int32_t year) noexcept {
    return ::vesk::uighur_cycle(day, year);
}

std::string_view unit_key(Unit u) noexcept VESK_OLD_NAME("_ZN4vesk8unit_keyENS_4UnitE");
std::string_view unit_key(Unit u) noexcept {
    return ::vesk::unit_key(u);
}

int variant_count(Calendar c) noexcept VESK_OLD_NAME("_ZN4vesk13variant_countENS_8CalendarE");
int variant_count(Calendar c) noexcept {
    return ::vesk::variant_count(c);
}

std::string_view variant_key(Variant v) noexcept
    VESK_OLD_NAME("_ZN4vesk11variant_keyENS_7VariantE");
std::string_view variant_key(Variant v) noexcept {
    return ::vesk::variant_key(v);
}

std::string_view variant_name(Variant v) noexcept
    VESK_OLD_NAME("_ZN4vesk12variant_nameENS_7VariantE");
std::string_view variant_name(Variant v) noexcept {
    return ::vesk::variant_name(v);
}

std::string_view variant_part(Variant v) noexcept
    VESK_OLD_NAME("_ZN4vesk12variant_partENS_7VariantE");
std::string_view variant_part(Variant v) noexcept {
    return ::vesk::variant_part(v);
}

std::string_view version() noexcept VESK_OLD_NAME("_ZN4vesk7versionEv");
std::string_view version() noexcept {
    return ::vesk::version();
}

std::string_view weekday_name(int weekday) noexcept VESK_OLD_NAME("_ZN4vesk12weekday_nameEi");
std::string_view weekday_name(int weekday) noexcept {
    return ::vesk::weekday_name(weekday);
}

JumpResult western_jump(int region, Day from, Date date, Unit unit, std::int32_t count) noexcept
    VESK_OLD_NAME("_ZN4vesk12western_jumpEiiNS_4DateENS_4UnitEi");
JumpResult western_jump(int region, Day from, Date date, Unit unit, std::int32_t count) noexcept {
    return ::vesk::western_jump(region, from, date, unit, count);
}

WesternReform western_reform(int region) noexcept VESK_OLD_NAME("_ZN4vesk14western_reformEi");
WesternReform western_reform(int region) noexcept {
    return ::vesk::western_reform(region);
}

bool western_refusal_message(int region, Status s, Date date, std::string& out) noexcept
    VESK_OLD_NAME(
        "_ZN4vesk23western_refusal_messageEiNS_6StatusENS_4DateERNSt7__cxx1112basic_"
        "stringIcSt11char_traitsIcESaIcEEE");
bool western_refusal_message(int region, Status s, Date date, std::string& out) noexcept {
    return ::vesk::western_refusal_message(region, s, date, out);
}

int western_region_count() noexcept VESK_OLD_NAME("_ZN4vesk20western_region_countEv");
int western_region_count() noexcept {
    return ::vesk::western_region_count();
}

std::string_view western_region_key(int region) noexcept
    VESK_OLD_NAME("_ZN4vesk18western_region_keyEi");
std::string_view western_region_key(int region) noexcept {
    return ::vesk::western_region_key(region);
}

std::string_view western_region_name(int region) noexcept
    VESK_OLD_NAME("_ZN4vesk19western_region_nameEi");
std::string_view western_region_name(int region) noexcept {
    return ::vesk::western_region_name(region);
}

WesternDateResult western_to_date(int region, Day day) noexcept
    VESK_OLD_NAME("_ZN4vesk15western_to_dateEii");
WesternDateResult western_to_date(int region, Day day) noexcept {
    return ::vesk::western_to_date(region, day);
}

DayResult western_to_day(int region, Date date, YearCount count) noexcept
    VESK_OLD_NAME("_ZN4vesk14western_to_dayEiNS_4DateENS_9YearCountE");
DayResult western_to_day(int region, Date date, YearCount count) noexcept {
    return ::vesk::western_to_day(region, date, count);
}

bool western_year_is_ambiguous(int region, Date date) noexcept
    VESK_OLD_NAME("_ZN4vesk25western_year_is_ambiguousEiNS_4DateE");
bool western_year_is_ambiguous(int region, Date date) noexcept {
    return ::vesk::western_year_is_ambiguous(region, date);
}

int year_length(Variant v, std::int32_t year) noexcept
    VESK_OLD_NAME("_ZN4vesk11year_lengthENS_7VariantEi");
int year_length(Variant v, std::int32_t year) noexcept {
    return ::vesk::year_length(v, year);
}

std::string_view yuan_name(int yuan) noexcept VESK_OLD_NAME("_ZN4vesk9yuan_nameEi");
std::string_view yuan_name(int yuan) noexcept {
    return ::vesk::yuan_name(yuan);
}

}  // namespace vesk::compat_1_2

#undef VESK_OLD_NAME
