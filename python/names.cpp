#include "python/names.h"

#include <cstdint>
#include <string>

#include "python/arguments.h"
#include "python/entry.h"
#include "python/records.h"
#include "vesk/detail/ascii.h"
#include "vesk/detail/calendar_table.h"

namespace vesk::python {

namespace {

// A member name from a key: "islamic/civil-15" -> ISLAMIC_CIVIL_15.
std::string member_name(std::string_view key) {
    std::string out;
    for (char c : key)
        out += c == '/' || c == '-' ? '_' : detail::ascii_upper(c);
    return out;
}

std::vector<Variant> variants_of(Calendar c) {
    std::vector<Variant> out;
    for (int n = 1; n <= variant_count(c); ++n)
        out.push_back(Variant{c, static_cast<std::uint8_t>(n)});
    return out;
}

// An enumeration made by the enum module, so that the members are plain
// str or int values to numpy, pandas and every function here. Text members
// are str: StrEnum where Python has it, else an Enum mixed with str.
void make_enum(py::module_& m, bool text_members, const char* name, const py::list& members,
               const char* doc) {
    const py::module_ enums = py::module_::import("enum");
    py::object type;
    if (!text_members)
        type = enums.attr("IntEnum")(name, members, py::arg("module") = "vesk");
    else if (py::hasattr(enums, "StrEnum"))
        type = enums.attr("StrEnum")(name, members, py::arg("module") = "vesk");
    else
        type = enums.attr("Enum")(name, members, py::arg("module") = "vesk",
                                  py::arg("type") = py::reinterpret_borrow<py::object>(
                                      reinterpret_cast<PyObject*>(&PyUnicode_Type)));
    type.attr("__doc__") = doc;
    m.attr(name) = type;
}

std::int32_t read_year(py::handle year) {
    const std::int64_t y = read_integer(year, "year");
    if (!fits_32_bits(y))
        throw py::value_error("year must be within 32 bits, not " + std::string(py::str(year)));
    return static_cast<std::int32_t>(y);
}

int read_month(Variant v, py::handle month) {
    const std::int64_t n = read_integer(month, "month");
    if (n < 1 || n > month_positions(v.calendar))
        throw py::value_error(
            "the " + std::string(calendar_name(v.calendar)) + " calendar has months 1 to " +
            std::to_string(month_positions(v.calendar)) + ", not " + std::string(py::str(month)));
    return static_cast<int>(n);
}

// The years whose dates an astronomical calendar computes: "-10000..30000".
std::string computed_years(Calendar c) {
    const detail::CalendarRow& row = detail::calendar_rows[static_cast<int>(c)];
    return std::to_string(row.first_year) + ".." + std::to_string(row.last_year);
}

py::list keys_of_variants(py::handle calendar, bool extended) {
    py::list out;
    const std::vector<Calendar> calendars =
        calendar.is_none() ? known_calendars(extended) : std::vector{read_calendar(calendar)};
    for (Calendar c : calendars)
        for (Variant v : variants_of(c))
            out.append(text(variant_key(v)));
    return out;
}

}  // namespace

void register_enums(py::module_& m) {
    py::list calendars, variants, statuses, units;
    for (Calendar c : known_calendars(true)) {
        calendars.append(py::make_tuple(member_name(calendar_key(c)), text(calendar_key(c))));
        for (Variant v : variants_of(c))
            variants.append(py::make_tuple(member_name(variant_key(v)), text(variant_key(v))));
    }
    // Every value the status type holds, so that a status the library adds
    // is a member without a change here.
    for (int s = INT16_MIN; s <= INT16_MAX; ++s) {
        const std::string_view key = status_key(static_cast<Status>(s));
        if (!key.empty()) statuses.append(py::make_tuple(member_name(key), s));
    }
    // A row whose input had no value: no status of the library.
    statuses.append(py::make_tuple("MISSING", static_cast<int>(MissingStatus)));
    for (Unit u : known_units())
        units.append(py::make_tuple(member_name(unit_key(u)), static_cast<int>(u)));
    make_enum(m, true, "Calendar", calendars,
              "The calendars by key; each member is its key as a str (Calendar.ISLAMIC ==\n"
              "'islamic'), so it goes wherever a key goes. In the library's order.");
    make_enum(m, true, "Variant", variants,
              "The variants by key; each member is its key as a str\n"
              "(Variant.ISLAMIC_CIVIL_15 == 'islamic/civil-15').");
    make_enum(m, false, "Status", statuses,
              "Why a date or day was refused: the library's stable status values. VALID is\n"
              "0; the status columns of vesk.DateColumns and vesk.DayColumns hold these.");
    make_enum(m, false, "Unit", units,
              "Units of vesk.jump. CENTURY is a yuan of 60 years in the Uighur calendar;\n"
              "the Day Number calendar steps by 1, 10, 100, 1000, 10000 and 100000 days.");
}

namespace {

bool read_flag(py::handle value, const char* name) {
    if (value.is_none()) return false;
    if (!PyBool_Check(value.ptr()))
        throw py::type_error(std::string(name) + " must be True or False");
    return value.ptr() == Py_True;
}

// The element-wise forms live in vesk._columns: an array argument goes there.
bool is_array_argument(py::handle value) {
    return !is_integer(value) && !value.is_none() && !PyUnicode_Check(value.ptr()) &&
           !PyBytes_Check(value.ptr()) && !PyFloat_Check(value.ptr()) &&
           !PyBool_Check(value.ptr()) &&
           (py::isinstance<py::sequence>(value) || py::hasattr(value, "__array__"));
}

py::object elementwise(const char* name, const py::tuple& args) {
    return py::module_::import("vesk._columns").attr(name)(*args);
}

py::list calendars_of(py::handle extended) {
    py::list out;
    for (Calendar c : known_calendars(read_flag(extended, "extended")))
        out.append(text(calendar_key(c)));
    return out;
}

py::list variants_list(py::handle calendar, py::handle extended) {
    return keys_of_variants(calendar, read_flag(extended, "extended"));
}

py::str calendar_name_of(py::handle calendar) {
    return text(calendar_name(read_calendar(calendar)));
}

py::str variant_name_of(py::handle calendar, py::handle variant) {
    return text(variant_name(read_variant(calendar, variant)));
}

py::str variant_key_of(py::handle calendar, py::handle variant) {
    return text(variant_key(read_variant(calendar, variant)));
}

int variant_count_of(py::handle calendar) {
    return variant_count(read_calendar(calendar));
}

int month_positions_of(py::handle calendar) {
    return month_positions(read_calendar(calendar));
}

py::object month_name_of(py::handle calendar, py::handle month, py::handle variant) {
    if (is_array_argument(month))
        return elementwise("month_names_of", py::make_tuple(calendar, month, variant));
    const Variant v = read_variant(calendar, variant);
    return text(month_name(v, read_month(v, month)));
}

py::list month_names_of(py::handle calendar, py::handle variant) {
    const Variant v = read_variant(calendar, variant);
    py::list out;
    for (int month = 1; month <= month_positions(v.calendar); ++month)
        out.append(text(month_name(v, month)));
    return out;
}

py::object weekday_of(py::handle day) {
    if (is_array_argument(day)) return elementwise("weekdays", py::make_tuple(day));
    // Python's remainder: right for any integer, not only 32-bit ones.
    (void)read_integer(day, "day");
    const py::object index = py::reinterpret_steal<py::object>(PyNumber_Index(day.ptr()));
    if (!index) throw py::error_already_set();
    return py::reinterpret_steal<py::object>(PyNumber_Remainder(index.ptr(), py::int_(7).ptr()));
}

py::object weekday_name_of(py::handle weekday) {
    if (is_array_argument(weekday)) return elementwise("weekday_names", py::make_tuple(weekday));
    const std::int64_t n = read_integer(weekday, "weekday");
    if (n < 0 || n > 6)
        throw py::value_error("weekday must be 0 (Monday) to 6 (Sunday), not " +
                              std::string(py::str(weekday)));
    return text(weekday_name(static_cast<int>(n)));
}

py::object is_leap_year_of(py::handle calendar, py::handle year, py::handle variant) {
    if (is_array_argument(year))
        return elementwise("leap_years", py::make_tuple(calendar, year, variant));
    return py::bool_(is_leap_year(read_variant(calendar, variant), read_year(year)));
}

py::object month_length_of(py::handle calendar, py::handle month, py::handle year,
                           py::handle variant) {
    if (is_array_argument(month) || is_array_argument(year))
        return elementwise("month_lengths", py::make_tuple(calendar, month, year, variant));
    const Variant v = read_variant(calendar, variant);
    return py::int_(month_length_in_year(v, read_month(v, month), read_year(year)));
}

int year_length_of(py::handle calendar, py::handle year, py::handle variant) {
    return year_length(read_variant(calendar, variant), read_year(year));
}

Day era_first_day_of(py::handle calendar, py::handle variant) {
    return era_first_day(read_variant(calendar, variant));
}

CycleRecord uighur_cycle_of(py::handle day, py::handle year) {
    const std::int64_t d = read_integer(day, "day");
    if (!fits_32_bits(d))
        throw py::value_error("day must be within 32 bits, not " + std::string(py::str(day)));
    return CycleRecord{uighur_cycle(static_cast<Day>(d), read_year(year))};
}

// A leap-year table of the year's range, for the docstring.
std::string leap_doc() {
    return "is_leap_year(calendar, year, variant=None)\n--\n\n"
           "True when the year has the calendar's leap day or leap month. Uighur years\n"
           "are computed for " +
           computed_years(Calendar::uighur) +
           " (False beyond). An array of years gives a masked bool array.";
}

constexpr Signature<1> Calendars{"calendars", {"extended"}, 0, 1};
constexpr Signature<2> Variants{"variants", {"calendar", "extended"}, 0, 2};
constexpr Signature<1> CalendarName{"calendar_name", {"calendar"}, 1, 1};
constexpr Signature<2> VariantName{"variant_name", {"calendar", "variant"}, 1, 2};
constexpr Signature<2> VariantKey{"variant_key", {"calendar", "variant"}, 1, 2};
constexpr Signature<1> VariantCount{"variant_count", {"calendar"}, 1, 1};
constexpr Signature<1> MonthPositions{"month_positions", {"calendar"}, 1, 1};
constexpr Signature<3> MonthName{"month_name", {"calendar", "month", "variant"}, 2, 3};
constexpr Signature<2> MonthNames{"month_names", {"calendar", "variant"}, 1, 2};
constexpr Signature<1> Weekday{"weekday", {"day"}, 1, 1};
constexpr Signature<1> WeekdayName{"weekday_name", {"weekday"}, 1, 1};
constexpr Signature<3> IsLeapYear{"is_leap_year", {"calendar", "year", "variant"}, 2, 3};
constexpr Signature<4> MonthLength{"month_length", {"calendar", "month", "year", "variant"}, 3, 4};
constexpr Signature<3> YearLength{"year_length", {"calendar", "year", "variant"}, 2, 3};
constexpr Signature<2> EraFirstDay{"era_first_day", {"calendar", "variant"}, 1, 2};
constexpr Signature<2> UighurCycle{"uighur_cycle", {"day", "year"}, 2, 2};

}  // namespace

void register_names(py::module_& m) {
    add_function<Calendars, &spread<&calendars_of, 1>>(
        m,
        "calendars(extended=False)\n--\n\n"
        "The calendar keys in the library's order: 'gregorian' .. 'uighur', 'jd'.\n"
        "extended=True adds the calendars beyond the program's eleven, where the\n"
        "library has them.");
    add_function<Variants, &spread<&variants_list, 2>>(
        m,
        "variants(calendar=None, extended=False)\n--\n\n"
        "The variant keys of one calendar, or of every calendar: 'gregorian',\n"
        "'julian/anno-domini', 'julian/spanish-era', ...");
    add_function<CalendarName, &spread<&calendar_name_of, 1>>(
        m, "calendar_name(calendar)\n--\n\nThe calendar's name: 'Gregorian', 'Day Number'.");
    add_function<VariantName, &spread<&variant_name_of, 2>>(
        m,
        "variant_name(calendar, variant=None)\n--\n\n"
        "The variant's name: 'Anno Domini', 'Hijra (civil, 15)'.");
    add_function<VariantKey, &spread<&variant_key_of, 2>>(
        m,
        "variant_key(calendar, variant=None)\n--\n\n"
        "The stable key of a variant: variant_key('islamic', 4) == 'islamic/civil-15'.");
    add_function<VariantCount, &spread<&variant_count_of, 1>>(
        m, "variant_count(calendar)\n--\n\nThe number of variants, from 1.");
    add_function<MonthPositions, &spread<&month_positions_of, 1>>(
        m,
        "month_positions(calendar)\n--\n\n"
        "Month positions of a year (13 with the month of extra days or the leap\n"
        "month); 0 for the Day Number calendar.");
    add_function<MonthName, &spread<&month_name_of, 3>>(
        m,
        "month_name(calendar, month, variant=None)\n--\n\n"
        "The name of a month position, in the variant's order of months. An array of\n"
        "months gives an array of names, None where a month is masked or missing.");
    add_function<MonthNames, &spread<&month_names_of, 2>>(
        m,
        "month_names(calendar, variant=None)\n--\n\n"
        "The names of month positions 1 .. month_positions(calendar): item m - 1 names\n"
        "month m. For the names of a column of months: month_name(calendar, months).");
    add_function<Weekday, &spread<&weekday_of, 1>>(
        m,
        "weekday(day)\n--\n\n"
        "The weekday of a day number: 0 Monday .. 6 Sunday; an array of days gives a\n"
        "masked array.");
    add_function<WeekdayName, &spread<&weekday_name_of, 1>>(
        m, "weekday_name(weekday)\n--\n\nThe name of weekday 0 (Monday) .. 6.");
    m.attr("_leap_doc") = leap_doc();
    add_function<IsLeapYear, &spread<&is_leap_year_of, 3>>(
        m, PyUnicode_AsUTF8(m.attr("_leap_doc").ptr()));
    add_function<MonthLength, &spread<&month_length_of, 4>>(
        m,
        "month_length(calendar, month, year, variant=None)\n--\n\n"
        "Days of a month position in a year; 0 where the year lacks the month (Hebrew\n"
        "7 in a common year) or the year cannot be converted. Arrays give a masked\n"
        "array.");
    add_function<YearLength, &spread<&year_length_of, 3>>(
        m,
        "year_length(calendar, year, variant=None)\n--\n\n"
        "Days of the year; 0 where the year cannot be converted.");
    add_function<EraFirstDay, &spread<&era_first_day_of, 2>>(
        m,
        "era_first_day(calendar, variant=None)\n--\n\n"
        "The day number of the first day of year 1 of the variant's era (it may lie\n"
        "before day 0); 0 for the Day Number calendar.");
    add_function<UighurCycle, &spread<&uighur_cycle_of, 2>>(
        m,
        "uighur_cycle(day, year)\n--\n\n"
        "The places of a day number and a Uighur year in the sixty-day and sixty-year\n"
        "cycles, as a vesk.UighurCycle (to_date gives it for Uighur dates).");
}

}  // namespace vesk::python
