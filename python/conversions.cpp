// to_date, to_day, jump and convert_all: one value in, a record or a
// vesk.DateError out; an array in, columns with a status per element out.
#include "python/conversions.h"

#include <optional>
#include <string>

#include "python/arguments.h"
#include "python/columns.h"
#include "python/records.h"
#include "python/refusal.h"
#include "vesk/parse.h"

namespace vesk::python {

namespace {

// A day number argument that converts in v, with its date.
std::pair<Day, DateResult> read_day(Variant v, py::handle day) {
    const std::int64_t n = read_integer(day, "day");
    const DateResult r = fits_32_bits(n) ? to_date(v, static_cast<Day>(n)) : DateResult{};
    if (!r.ok()) {
        std::optional<Day> written;
        if (fits_32_bits(n)) written = static_cast<Day>(n);
        raise_refusal({v, r.status, std::nullopt, written, day_sentence(v, n, py::str(day))});
    }
    return {static_cast<Day>(n), r};
}

std::int32_t read_date_part(Variant v, py::handle value, const char* name) {
    const std::int64_t n = read_integer(value, name);
    if (!fits_32_bits(n))
        raise_refusal({v, Status::not_representable, std::nullopt, std::nullopt,
                       out_of_range_sentence(name, value)});
    return static_cast<std::int32_t>(n);
}

Column day_column(py::handle day) {
    return std::move(read_columns({{day, "day"}}).front());
}

py::object to_date_of(py::handle calendar, py::handle day, py::handle variant) {
    const Variant v = read_variant(calendar, variant);
    if (!is_integer(day)) return py::cast(dates_of(v, day_column(day)));
    const auto [n, r] = read_day(v, day);
    return py::cast(DateRecord{v, n, r.date, r.facts});
}

py::object to_day_of(py::handle calendar, py::handle day, py::handle month, py::handle year,
                     py::handle variant) {
    const Variant v = read_variant(calendar, variant);
    if (!is_integer(day) || !is_integer(month) || !is_integer(year)) {
        const auto c = read_columns({{day, "day"}, {month, "month"}, {year, "year"}});
        return py::cast(days_of(v, c[0], c[1], c[2]));
    }
    const Date date{read_date_part(v, day, "day"), read_date_part(v, month, "month"),
                    read_date_part(v, year, "year")};
    const DayResult r = to_day(v, date);
    if (!r.ok()) raise_refusal({v, r.status, date, std::nullopt, date_sentence(v, r.status, date)});
    return py::int_(r.day);
}

py::object jump_of(py::handle calendar, py::handle day, py::handle unit, py::handle count,
                   py::handle variant) {
    const Variant v = read_variant(calendar, variant);
    const Unit u = read_unit(unit);
    const std::int32_t steps = read_count(count);
    if (!is_integer(day)) return py::cast(jumps_of(v, day_column(day), u, steps));
    const auto [from, start] = read_day(v, day);
    const JumpResult r = jump(v, from, start.date, u, steps);
    if (!r.ok())
        raise_refusal({v, r.status, r.date, r.day,
                       jump_sentence(v, u, steps < 0 ? -1 : 1, r.status, r.date)});
    return py::int_(r.day);
}

// The variants convert_all reports: each of the program's calendars in its
// default variant (the Islamic civil reckoning) or the one asked for, or
// every variant of them.
std::vector<Variant> variants_for_all(py::handle variants, bool every_variant) {
    std::vector<Variant> out;
    for (Calendar c : known_calendars(false)) {
        if (!every_variant) out.push_back(default_variant(c));
        for (int n = 1; every_variant && n <= variant_count(c); ++n)
            out.push_back(Variant{c, static_cast<std::uint8_t>(n)});
    }
    if (variants.is_none()) return out;
    if (every_variant) throw py::value_error("every_variant=True reports every variant already");
    if (PyUnicode_Check(variants.ptr()) || !py::isinstance<py::iterable>(variants))
        throw py::type_error("variants must be a list of variant keys, not " +
                             std::string(Py_TYPE(variants.ptr())->tp_name));
    std::vector<Calendar> named;
    for (py::handle item : variants) {
        const Variant v = read_variant(item, py::none());
        for (Calendar c : named)
            if (c == v.calendar)
                throw py::value_error("variants names the " + std::string(calendar_name(c)) +
                                      " calendar twice");
        named.push_back(v.calendar);
        bool placed = false;
        for (Variant& slot : out)
            if (slot.calendar == v.calendar) slot = v, placed = true;
        if (!placed) out.push_back(v);
    }
    return out;
}

py::dict convert_all_of(py::handle day, py::handle variants, bool every_variant) {
    const std::vector<Variant> all = variants_for_all(variants, every_variant);
    const auto key = [&](Variant v) {
        return text(every_variant ? variant_key(v) : calendar_key(v.calendar));
    };
    py::dict out;
    if (!is_integer(day)) {
        const Column days = day_column(day);
        for (Variant v : all)
            out[key(v)] = py::cast(dates_of(v, days));
        return out;
    }
    const auto [n, counted] = read_day(Variant{Calendar::day_number, 1}, day);
    (void)counted;
    for (Variant v : all) {
        const DateResult r = to_date(v, n);
        out[key(v)] = r.ok() ? py::cast(DateRecord{v, n, r.date, r.facts}) : py::none();
    }
    return out;
}

}  // namespace

void register_conversions(py::module_& m) {
    m.def("to_date", &to_date_of, py::arg("calendar"), py::arg("day"),
          py::arg("variant") = py::none(),
          "to_date(calendar, day, variant=None)\n--\n\n"
          "The date of a day number in a calendar.\n\n"
          "calendar is a key ('hebrew', 'islamic/civil-15') or a vesk.Calendar or\n"
          "vesk.Variant; variant (optional) a variant's number from 1, its part\n"
          "('civil-15') or its key. day is a Julian Day Number, 0..9999999.\n\n"
          "For an integer day: a vesk.Date; raises vesk.DateError where the calendar\n"
          "does not reach the day.\n"
          "For an array of days (any integer dtype, any shape): a vesk.DateColumns\n"
          "whose status column marks the refused elements; the whole array converts\n"
          "in one call, without the interpreter's lock and on all cores.\n\n"
          ">>> vesk.to_date('gregorian', 2451545)\n"
          "vesk.Date(day=1, month=1, year=2000, month_name='January', leap=True, "
          "variant='gregorian')\n");
    m.def("to_day", &to_day_of, py::arg("calendar"), py::arg("day"), py::arg("month"),
          py::arg("year"), py::arg("variant") = py::none(),
          "to_day(calendar, day, month, year, variant=None)\n--\n\n"
          "The day number of a date.\n\n"
          "day is the day of the month, month the month's position in the year\n"
          "(Hebrew 7 is Ve-Adar, 8 Nisan; month 13 is the month of extra days or the\n"
          "Uighur leap month), year the astronomical year (0 is the year before 1).\n"
          "For the Day Number calendar ('jd') day is the day number; month and year\n"
          "are not read.\n\n"
          "For integers: an int; raises vesk.DateError for a refused date, with the\n"
          "program's sentence ('The month Shebat has only 30 days.') and its status.\n"
          "For arrays (broadcast together, integers among them): a vesk.DayColumns\n"
          "with day -1 and the status where an element is refused.\n\n"
          ">>> vesk.to_day('julian', 4, 10, 1582)\n"
          "2299160\n");
    m.def("jump", &jump_of, py::arg("calendar"), py::arg("day"), py::arg("unit"),
          py::arg("count") = 1, py::arg("variant") = py::none(),
          "jump(calendar, day, unit, count=1, variant=None)\n--\n\n"
          "The day number count steps of a unit away from day.\n\n"
          "unit is a vesk.Unit or its name: 'day', 'week', 'month' (keeps the day of\n"
          "the month, searching on to the next month that has it), 'year' (keeps day\n"
          "and month), 'ten_years', 'century' (a yuan of 60 years in the Uighur\n"
          "calendar). count is -1000000..1000000; the steps are taken one at a time.\n\n"
          "For an integer day: the day number reached; raises vesk.DateError at the\n"
          "first step that fails, whose date and day_number are the last that held.\n"
          "For an array of days: a vesk.DayColumns (day -1 where refused).\n\n"
          ">>> vesk.jump('hebrew', 2451545, 'month', 1)\n"
          "2451574\n");
    m.def("convert_all", &convert_all_of, py::arg("day"), py::arg("variants") = py::none(),
          py::arg("every_variant") = false,
          "convert_all(day, variants=None, every_variant=False)\n--\n\n"
          "A day in every calendar at once, as a dict by calendar key.\n\n"
          "Each calendar in its first variant, or in the one variants names\n"
          "(a list of variant keys: ['islamic/civil-15', 'julian/spanish-era']). With\n"
          "every_variant=True: every variant of every calendar, by variant key.\n"
          "For an integer day the values are vesk.Date, None where a calendar does\n"
          "not reach the day (the Hebrew calendar before day 347998); raises\n"
          "vesk.DateError for a day outside 0..9999999. For an array of days the values\n"
          "are vesk.DateColumns.\n");
}

}  // namespace vesk::python
