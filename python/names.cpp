#include "python/names.h"

#include <cstdint>
#include <string>

#include "python/arguments.h"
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

void register_names(py::module_& m) {
    m.def(
        "calendars",
        [](bool extended) {
            py::list out;
            for (Calendar c : known_calendars(extended))
                out.append(text(calendar_key(c)));
            return out;
        },
        py::arg("extended") = false,
        "calendars(extended=False)\n--\n\n"
        "The calendar keys in the library's order: 'gregorian' .. 'uighur', 'jd'.\n"
        "extended=True adds the calendars beyond the program's eleven, where the\n"
        "library has them.");
    m.def("variants", &keys_of_variants, py::arg("calendar") = py::none(),
          py::arg("extended") = false,
          "variants(calendar=None, extended=False)\n--\n\n"
          "The variant keys of one calendar, or of every calendar: 'gregorian',\n"
          "'julian/anno-domini', 'julian/spanish-era', ...");
    m.def(
        "calendar_name",
        [](py::handle calendar) { return text(calendar_name(read_calendar(calendar))); },
        py::arg("calendar"),
        "calendar_name(calendar)\n--\n\nThe calendar's name: 'Gregorian', 'Day Number'.");
    m.def(
        "variant_name",
        [](py::handle calendar, py::handle variant) {
            return text(variant_name(read_variant(calendar, variant)));
        },
        py::arg("calendar"), py::arg("variant") = py::none(),
        "variant_name(calendar, variant=None)\n--\n\n"
        "The variant's name: 'Anno Domini', 'Hijra (civil, 15)'.");
    m.def(
        "variant_key",
        [](py::handle calendar, py::handle variant) {
            return text(variant_key(read_variant(calendar, variant)));
        },
        py::arg("calendar"), py::arg("variant") = py::none(),
        "variant_key(calendar, variant=None)\n--\n\n"
        "The stable key of a variant: variant_key('islamic', 4) == 'islamic/civil-15'.");
    m.def(
        "variant_count", [](py::handle calendar) { return variant_count(read_calendar(calendar)); },
        py::arg("calendar"), "variant_count(calendar)\n--\n\nThe number of variants, from 1.");
    m.def(
        "month_positions",
        [](py::handle calendar) { return month_positions(read_calendar(calendar)); },
        py::arg("calendar"),
        "month_positions(calendar)\n--\n\n"
        "Month positions of a year (13 with the month of extra days or the leap\n"
        "month); 0 for the Day Number calendar.");
    m.def(
        "month_name",
        [](py::handle calendar, py::handle month, py::handle variant) {
            const Variant v = read_variant(calendar, variant);
            return text(month_name(v, read_month(v, month)));
        },
        py::arg("calendar"), py::arg("month"), py::arg("variant") = py::none(),
        "month_name(calendar, month, variant=None)\n--\n\n"
        "The name of a month position, in the variant's order of months.");
    m.def(
        "month_names",
        [](py::handle calendar, py::handle variant) {
            const Variant v = read_variant(calendar, variant);
            py::list out;
            for (int month = 1; month <= month_positions(v.calendar); ++month)
                out.append(text(month_name(v, month)));
            return out;
        },
        py::arg("calendar"), py::arg("variant") = py::none(),
        "month_names(calendar, variant=None)\n--\n\n"
        "The names of month positions 1 .. month_positions(calendar): item m - 1 names\n"
        "month m, so numpy.array(month_names(c))[columns.month - 1] names a column.");
    m.def(
        "weekday",
        [](py::handle day) {
            // Python's remainder: right for any integer, not only 32-bit ones.
            (void)read_integer(day, "day");
            const py::object index = py::reinterpret_steal<py::object>(PyNumber_Index(day.ptr()));
            if (!index) throw py::error_already_set();
            return py::reinterpret_steal<py::object>(
                PyNumber_Remainder(index.ptr(), py::int_(7).ptr()));
        },
        py::arg("day"), "weekday(day)\n--\n\nThe weekday of a day number: 0 Monday .. 6 Sunday.");
    m.def(
        "weekday_name",
        [](py::handle weekday) {
            const std::int64_t n = read_integer(weekday, "weekday");
            if (n < 0 || n > 6)
                throw py::value_error("weekday must be 0 (Monday) to 6 (Sunday), not " +
                                      std::string(py::str(weekday)));
            return text(weekday_name(static_cast<int>(n)));
        },
        py::arg("weekday"), "weekday_name(weekday)\n--\n\nThe name of weekday 0 (Monday) .. 6.");
    m.def(
        "is_leap_year",
        [](py::handle calendar, py::handle year, py::handle variant) {
            return is_leap_year(read_variant(calendar, variant), read_year(year));
        },
        py::arg("calendar"), py::arg("year"), py::arg("variant") = py::none(),
        ("is_leap_year(calendar, year, variant=None)\n--\n\n"
         "True when the year has the calendar's leap day or leap month. Uighur years\n"
         "are computed for " +
         computed_years(Calendar::uighur) + " (False beyond).")
            .c_str());
    m.def(
        "month_length",
        [](py::handle calendar, py::handle month, py::handle year, py::handle variant) {
            const Variant v = read_variant(calendar, variant);
            return month_length_in_year(v, read_month(v, month), read_year(year));
        },
        py::arg("calendar"), py::arg("month"), py::arg("year"), py::arg("variant") = py::none(),
        "month_length(calendar, month, year, variant=None)\n--\n\n"
        "Days of a month position in a year; 0 where the year lacks the month (Hebrew\n"
        "7 in a common year) or the year cannot be converted.");
    m.def(
        "year_length",
        [](py::handle calendar, py::handle year, py::handle variant) {
            return year_length(read_variant(calendar, variant), read_year(year));
        },
        py::arg("calendar"), py::arg("year"), py::arg("variant") = py::none(),
        "year_length(calendar, year, variant=None)\n--\n\n"
        "Days of the year; 0 where the year cannot be converted.");
    m.def(
        "era_first_day",
        [](py::handle calendar, py::handle variant) {
            return era_first_day(read_variant(calendar, variant));
        },
        py::arg("calendar"), py::arg("variant") = py::none(),
        "era_first_day(calendar, variant=None)\n--\n\n"
        "The day number of the first day of year 1 of the variant's era (it may lie\n"
        "before day 0); 0 for the Day Number calendar.");
    m.def(
        "uighur_cycle",
        [](py::handle day, py::handle year) {
            const std::int64_t d = read_integer(day, "day");
            if (!fits_32_bits(d))
                throw py::value_error("day must be within 32 bits, not " +
                                      std::string(py::str(day)));
            return CycleRecord{uighur_cycle(static_cast<Day>(d), read_year(year))};
        },
        py::arg("day"), py::arg("year"),
        "uighur_cycle(day, year)\n--\n\n"
        "The places of a day number and a Uighur year in the sixty-day and sixty-year\n"
        "cycles, as a vesk.UighurCycle (to_date gives it for Uighur dates).");
}

}  // namespace vesk::python
