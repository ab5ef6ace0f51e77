#include "python/records.h"

#include <string>

#include "python/arguments.h"

namespace vesk::python {

namespace {

bool same(const DateRecord& a, const DateRecord& b) {
    return a.variant == b.variant && a.day_number == b.day_number && a.date == b.date &&
           a.facts.leap == b.facts.leap && a.facts.hebrew_year_length == b.facts.hebrew_year_length;
}

std::string quoted(std::string_view utf8) {
    return std::string(py::str(py::repr(text(utf8))));
}

py::object hebrew_year_length(const DateRecord& r) {
    if (r.variant.calendar != Calendar::hebrew) return py::none();
    return py::int_(r.facts.hebrew_year_length);
}

py::object uighur_cycle_of(const DateRecord& r) {
    if (r.variant.calendar != Calendar::uighur) return py::none();
    return py::cast(CycleRecord{uighur_cycle(r.day_number, r.date.year)});
}

std::string cycle_repr(const UighurCycleResult& c) {
    return "vesk.UighurCycle(cycle_year=" + std::to_string(c.cycle_year) +
           ", yuan=" + std::to_string(c.yuan) + ", day_cycle=" + std::to_string(c.day_cycle) +
           ", day_stem=" + std::to_string(c.day_stem) +
           ", day_branch=" + std::to_string(c.day_branch) + ", animal=" + std::to_string(c.animal) +
           ", year_stem=" + std::to_string(c.year_stem) +
           ", year_branch=" + std::to_string(c.year_branch) + ")";
}

std::string date_repr(const DateRecord& r) {
    std::string out = "vesk.Date(day=" + std::to_string(r.date.day) +
                      ", month=" + std::to_string(r.date.month) +
                      ", year=" + std::to_string(r.date.year) +
                      ", month_name=" + quoted(month_name(r.variant, r.date.month)) +
                      ", leap=" + (r.facts.leap ? "True" : "False");
    if (r.variant.calendar == Calendar::hebrew)
        out += ", hebrew_year_length=" + std::to_string(r.facts.hebrew_year_length);
    if (r.variant.calendar == Calendar::uighur)
        out += ", uighur_cycle=" + cycle_repr(uighur_cycle(r.day_number, r.date.year));
    return out + ", variant=" + quoted(variant_key(r.variant)) + ")";
}

bool same_cycle(const UighurCycleResult& a, const UighurCycleResult& b) {
    return a.cycle_year == b.cycle_year && a.yuan == b.yuan && a.day_cycle == b.day_cycle &&
           a.day_stem == b.day_stem && a.day_branch == b.day_branch && a.animal == b.animal &&
           a.year_stem == b.year_stem && a.year_branch == b.year_branch;
}

}  // namespace

py::object make_date(const DateRecord& r) {
    // Looked up once the type is registered; it lives as long as the module.
    static const py::detail::type_info* const info =
        py::detail::get_type_info(typeid(DateRecord), true);
    auto made = py::reinterpret_steal<py::object>(py::detail::make_new_instance(info->type));
    auto* instance = reinterpret_cast<py::detail::instance*>(made.ptr());
    instance->get_value_and_holder().value_ptr() = new DateRecord(r);
    instance->owned = true;
    info->init_instance(instance, nullptr);
    return made;
}

void register_records(py::module_& m) {
    py::class_<CycleRecord>(
        m, "UighurCycle",
        "The places of a Uighur date in the sixty-day and sixty-year cycles.\n\n"
        "Numbers from 1: cycle_year 1..60 within the yuan 1..3, day_cycle\n"
        "1..60, stems 1..10, branches and animal 1..12; the *_name\n"
        "properties give their names.")
        .def_property_readonly(
            "cycle_year", [](const CycleRecord& r) { return r.cycle.cycle_year; },
            "Year of the sixty-year cycle, 1..60.")
        .def_property_readonly(
            "yuan", [](const CycleRecord& r) { return r.cycle.yuan; }, "Yuan, 1..3.")
        .def_property_readonly(
            "day_cycle", [](const CycleRecord& r) { return r.cycle.day_cycle; },
            "Day of the sixty-day cycle, 1..60.")
        .def_property_readonly(
            "day_stem", [](const CycleRecord& r) { return r.cycle.day_stem; },
            "Stem of the day, 1..10.")
        .def_property_readonly(
            "day_branch", [](const CycleRecord& r) { return r.cycle.day_branch; },
            "Branch of the day, 1..12.")
        .def_property_readonly(
            "animal", [](const CycleRecord& r) { return r.cycle.animal; },
            "Animal of the year, 1..12.")
        .def_property_readonly(
            "year_stem", [](const CycleRecord& r) { return r.cycle.year_stem; },
            "Stem of the year, 1..10.")
        .def_property_readonly(
            "year_branch", [](const CycleRecord& r) { return r.cycle.year_branch; },
            "Branch of the year, 1..12.")
        .def_property_readonly(
            "yuan_name", [](const CycleRecord& r) { return text(yuan_name(r.cycle.yuan)); },
            "Name of the yuan.")
        .def_property_readonly(
            "day_stem_name", [](const CycleRecord& r) { return text(stem_name(r.cycle.day_stem)); },
            "Name of the day's stem.")
        .def_property_readonly(
            "day_branch_name",
            [](const CycleRecord& r) { return text(branch_name(r.cycle.day_branch)); },
            "Name of the day's branch.")
        .def_property_readonly(
            "animal_name", [](const CycleRecord& r) { return text(animal_name(r.cycle.animal)); },
            "Name of the year's animal.")
        .def_property_readonly(
            "year_stem_name",
            [](const CycleRecord& r) { return text(stem_name(r.cycle.year_stem)); },
            "Name of the year's stem.")
        .def_property_readonly(
            "year_branch_name",
            [](const CycleRecord& r) { return text(branch_name(r.cycle.year_branch)); },
            "Name of the year's branch.")
        .def("__repr__", [](const CycleRecord& r) { return cycle_repr(r.cycle); })
        .def("__eq__",
             [](const CycleRecord& a, py::object b) -> py::object {
                 if (!py::isinstance<CycleRecord>(b))
                     return py::reinterpret_borrow<py::object>(Py_NotImplemented);
                 return py::bool_(same_cycle(a.cycle, b.cast<const CycleRecord&>().cycle));
             })
        .def("__hash__",
             [](const CycleRecord& r) {
                 return py::hash(py::make_tuple(r.cycle.cycle_year, r.cycle.yuan, r.cycle.day_cycle,
                                                r.cycle.year_stem, r.cycle.year_branch));
             })
        .def(py::pickle(
            [](const CycleRecord& r) {
                const UighurCycleResult& c = r.cycle;
                return py::make_tuple(c.cycle_year, c.yuan, c.day_cycle, c.day_stem, c.day_branch,
                                      c.animal, c.year_stem, c.year_branch);
            },
            [](const py::tuple& t) {
                if (t.size() != 8) throw py::value_error("not the state of a vesk.UighurCycle");
                const auto at = [&](std::size_t i) { return t[i].cast<int>(); };
                return CycleRecord{
                    UighurCycleResult{at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)}};
            }));

    py::class_<DateRecord>(
        m, "Date",
        "A day in one calendar, as vesk.to_date gives it.\n\n"
        "day, month and year follow the library's conventions: the month is the\n"
        "position in the calendar's year (Hebrew: 1 Tishri .. 6 Adar, 7 Ve-Adar, 8 Nisan\n"
        ".. 13 Ellul), the year is astronomical (0 is the year before 1). A Date\n"
        "unpacks as (day, month, year); two Dates are equal when they are the same\n"
        "day in the same variant.")
        .def_property_readonly(
            "day", [](const DateRecord& r) { return r.date.day; },
            "Day of the month, from 1 (Day Number: the day number itself).")
        .def_property_readonly(
            "month", [](const DateRecord& r) { return r.date.month; },
            "Month position in the year, from 1 (Day Number: 0).")
        .def_property_readonly(
            "year", [](const DateRecord& r) { return r.date.year; },
            "Astronomical year: 0 is the year before 1 (Day Number: 0).")
        .def_property_readonly(
            "month_name",
            [](const DateRecord& r) { return text(month_name(r.variant, r.date.month)); },
            "Name of the month in the variant's order of months ('' for Day Number).")
        .def_property_readonly(
            "leap", [](const DateRecord& r) { return r.facts.leap; },
            "True when the year has the calendar's leap day or leap month.")
        .def_property_readonly("hebrew_year_length", &hebrew_year_length,
                               "Days of the Hebrew year (353..355, 383..385); None for the "
                               "other calendars.")
        .def_property_readonly("uighur_cycle", &uighur_cycle_of,
                               "The day's and year's places in the Uighur cycles (a "
                               "vesk.UighurCycle); None for the other calendars.")
        .def_property_readonly(
            "day_number", [](const DateRecord& r) { return r.day_number; },
            "The Julian Day Number of the date.")
        .def_property_readonly(
            "calendar", [](const DateRecord& r) { return text(calendar_key(r.variant.calendar)); },
            "Key of the calendar ('islamic').")
        .def_property_readonly(
            "variant", [](const DateRecord& r) { return text(variant_key(r.variant)); },
            "Key of the variant ('islamic/civil-15').")
        .def("__iter__",
             [](const DateRecord& r) {
                 return py::iter(py::make_tuple(r.date.day, r.date.month, r.date.year));
             })
        .def("__repr__", &date_repr)
        .def("__eq__",
             [](const DateRecord& a, py::object b) -> py::object {
                 if (!py::isinstance<DateRecord>(b))
                     return py::reinterpret_borrow<py::object>(Py_NotImplemented);
                 return py::bool_(same(a, b.cast<const DateRecord&>()));
             })
        .def("__hash__",
             [](const DateRecord& r) {
                 return py::hash(py::make_tuple(static_cast<int>(r.variant.calendar),
                                                r.variant.number, r.day_number));
             })
        // A Date is its variant and day: the rest is converted again.
        .def(py::pickle(
            [](const DateRecord& r) {
                return py::make_tuple(text(variant_key(r.variant)), r.day_number);
            },
            [](const py::tuple& t) {
                Variant v{};
                if (t.size() != 2 || !parse_variant_key(t[0].cast<std::string>(), v))
                    throw py::value_error("not the state of a vesk.Date");
                const Day day = t[1].cast<Day>();
                const DateResult r = to_date(v, day);
                if (!r.ok()) throw py::value_error("not the state of a vesk.Date");
                return DateRecord{v, day, r.date, r.facts};
            }));
}

}  // namespace vesk::python
