// to_date, to_day, jump and convert_all: one value in, a record or a
// vesk.DateError out; an array in, columns with a status per element out.
#include "python/conversions.h"

#include <optional>
#include <string>

#include "python/arguments.h"
#include "python/columns.h"
#include "python/entry.h"
#include "python/records.h"
#include "python/refusal.h"
#include "python/threads.h"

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

Inputs day_column(py::handle day, py::handle errors) {
    return read_columns({{day, "day"}}, read_errors(errors));
}

// A day argument that is a date (datetime.date, numpy.datetime64): its
// Gregorian day number; else the argument itself.
py::object day_argument(py::handle day) {
    if (is_integer(day)) return py::reinterpret_borrow<py::object>(day);
    py::object n = date_like_day(day);
    return n.is_none() ? py::reinterpret_borrow<py::object>(day) : n;
}

constexpr Signature<5> ToDate{"to_date", {"calendar", "day", "variant", "errors", "threads"}, 2, 3};

py::object to_date_of(const Arguments<5>& a, py::handle module) {
    const Variant v = read_variant(a[0], given_or(a[2], py::none()));
    const py::object day = day_argument(a[1]);
    if (!is_integer(day))
        return py::cast(
            dates_of(v, day_column(day, a[3]), threads_for(given_or(a[4], py::none()), module)));
    const auto [n, r] = read_day(v, day);
    return make_date(DateRecord{v, n, r.date, r.facts});
}

constexpr Signature<7> ToDay{
    "to_day", {"calendar", "day", "month", "year", "variant", "errors", "threads"}, 4, 5};

py::object to_day_of(const Arguments<7>& a, py::handle module) {
    const Variant v = read_variant(a[0], given_or(a[4], py::none()));
    const py::handle day = a[1], month = a[2], year = a[3];
    if (!is_integer(day) || !is_integer(month) || !is_integer(year)) {
        const Inputs c =
            read_columns({{day, "day"}, {month, "month"}, {year, "year"}}, read_errors(a[5]));
        return py::cast(days_of(v, c, threads_for(given_or(a[6], py::none()), module)));
    }
    const Date date{read_date_part(v, day, "day"), read_date_part(v, month, "month"),
                    read_date_part(v, year, "year")};
    const DayResult r = to_day(v, date);
    if (!r.ok()) raise_refusal({v, r.status, date, std::nullopt, date_sentence(v, r.status, date)});
    return py::int_(r.day);
}

constexpr Signature<7> Jump{
    "jump", {"calendar", "day", "unit", "count", "variant", "errors", "threads"}, 3, 5};

py::object jump_of(const Arguments<7>& a, py::handle module) {
    const Variant v = read_variant(a[0], given_or(a[4], py::none()));
    const Unit u = read_unit(a[2]);
    const std::int32_t steps = a[3] ? read_count(a[3]) : 1;
    const py::object day = day_argument(a[1]);
    if (!is_integer(day))
        return py::cast(jumps_of(v, day_column(day, a[5]), u, steps,
                                 threads_for(given_or(a[6], py::none()), module)));
    const auto [from, start] = read_day(v, day);
    const JumpResult r = jump(v, from, start.date, u, steps);
    if (!r.ok())
        raise_refusal({v, r.status, r.date, r.day,
                       jump_sentence(v, u, steps < 0 ? -1 : 1, r.status, r.date)});
    return py::int_(r.day);
}

// The variants convert_all reports: each of the program's calendars in its
// first variant or the one asked for, or every variant of them.
std::vector<Variant> variants_for_all(py::handle variants, bool every_variant) {
    std::vector<Variant> out;
    for (Calendar c : known_calendars(false))
        for (int n = 1; n <= (every_variant ? variant_count(c) : 1); ++n)
            out.push_back(Variant{c, static_cast<std::uint8_t>(n)});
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

constexpr Signature<5> ConvertAll{
    "convert_all", {"day", "variants", "every_variant", "errors", "threads"}, 1, 3};

py::object convert_all_of(const Arguments<5>& a, py::handle module) {
    const py::object day = day_argument(a[0]);
    const py::handle variants = given_or(a[1], py::none());
    if (a[2] && !PyBool_Check(a[2].ptr()))
        throw py::type_error("every_variant must be True or False");
    const bool every_variant = a[2] && a[2].ptr() == Py_True;
    const std::vector<Variant> all = variants_for_all(variants, every_variant);
    const auto key = [&](Variant v) {
        return text(every_variant ? variant_key(v) : calendar_key(v.calendar));
    };
    py::dict out;
    if (!is_integer(day)) {
        const Inputs days = day_column(day, a[3]);
        const std::size_t threads = threads_for(given_or(a[4], py::none()), module);
        for (Variant v : all)
            out[key(v)] = py::cast(dates_of(v, days, threads));
        return out;
    }
    const auto [n, counted] = read_day(Variant{Calendar::day_number, 1}, day);
    (void)counted;
    for (Variant v : all) {
        const DateResult r = to_date(v, n);
        out[key(v)] = r.ok() ? make_date(DateRecord{v, n, r.date, r.facts}) : py::none();
    }
    return out;
}

}  // namespace

void register_conversions(py::module_& m) {
    add_function<ToDate, &to_date_of>(
        m,
        "to_date(calendar, day, variant=None, *, errors='raise', threads=None)\n--\n\n"
        "The date of a day number in a calendar.\n\n"
        "calendar is a key ('hebrew', 'islamic/civil-15') or a vesk.Calendar or\n"
        "vesk.Variant; variant (optional) a variant's number from 1, its part\n"
        "('civil-15') or its key. day is a Julian Day Number, 0..9999999.\n\n"
        "For an integer day: a vesk.Date; raises vesk.DateError where the calendar\n"
        "does not reach the day.\n"
        "For an array of days (any shape: integers, floats, objects, nullable\n"
        "integers, masked arrays, pandas Series, datetime64 as Gregorian days): a\n"
        "vesk.DateColumns whose status column marks the refused elements, whose\n"
        "values are masked there; the whole array converts in one call, without the\n"
        "interpreter's lock, on vesk.get_threads() threads (threads= for this call).\n"
        "A missing value (None, NaN, NA, NaT, masked) raises ValueError naming its row;\n"
        "errors='coerce' gives the row status MISSING instead (NOT_REPRESENTABLE for a\n"
        "value that is no whole number).\n\n"
        ">>> vesk.to_date('gregorian', 2451545)\n"
        "vesk.Date(day=1, month=1, year=2000, month_name='January', leap=True, "
        "variant='gregorian')\n");
    add_function<ToDay, &to_day_of>(
        m,
        "to_day(calendar, day, month, year, variant=None, *, errors='raise', threads=None)\n"
        "--\n\n"
        "The day number of a date.\n\n"
        "day is the day of the month, month the month's position in the year\n"
        "(Hebrew 7 is Ve-Adar, 8 Nisan; month 13 is the month of extra days or the\n"
        "Uighur leap month), year the astronomical year (0 is the year before 1).\n"
        "For the Day Number calendar ('jd') day is the day number; month and year\n"
        "are not read.\n\n"
        "For integers: an int; raises vesk.DateError for a refused date, with the\n"
        "program's sentence ('The month Shebat has only 30 days.') and its status.\n"
        "For arrays (broadcast together, integers among them; Series aligned by\n"
        "their index): a vesk.DayColumns whose day is masked where an element is\n"
        "refused, with its status; errors= and threads= as for to_date.\n\n"
        ">>> vesk.to_day('julian', 4, 10, 1582)\n"
        "2299160\n");
    add_function<Jump, &jump_of>(
        m,
        "jump(calendar, day, unit, count=1, variant=None, *, errors='raise', threads=None)\n"
        "--\n\n"
        "The day number count steps of a unit away from day.\n\n"
        "unit is a vesk.Unit or its name: 'day', 'week', 'month' (keeps the day of\n"
        "the month, searching on to the next month that has it), 'year' (keeps day\n"
        "and month), 'ten_years', 'century' (a yuan of 60 years in the Uighur\n"
        "calendar). count is -1000000..1000000; the steps are taken one at a time.\n\n"
        "For an integer day: the day number reached; raises vesk.DateError at the\n"
        "first step that fails, whose date and day_number are the last that held.\n"
        "For an array of days: a vesk.DayColumns (day masked where refused).\n\n"
        ">>> vesk.jump('hebrew', 2451545, 'month', 1)\n"
        "2451574\n");
    add_function<ConvertAll, &convert_all_of>(
        m,
        "convert_all(day, variants=None, every_variant=False, *, errors='raise', threads=None)\n"
        "--\n\n"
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
