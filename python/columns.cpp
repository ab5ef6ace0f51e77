#include "python/columns.h"

#include <string>

#include "python/parallel.h"

namespace vesk::python {

namespace {

template <class T>
py::array_t<T> column_like(const Column& shape_of) {
    return py::array_t<T>(shape_of.shape);
}

std::int16_t code(Status s) {
    return static_cast<std::int16_t>(s);
}

template <class Columns>
std::string summary(const char* kind, const Columns& c) {
    const std::int16_t* status = c.status.data();
    std::size_t refused = 0;
    for (py::ssize_t i = 0; i < c.status.size(); ++i)
        refused += status[i] != 0;
    return std::string("vesk.") + kind +
           "(variant=" + std::string(py::str(py::repr(text(variant_key(c.variant))))) +
           ", size=" + std::to_string(c.status.size()) + ", refused=" + std::to_string(refused) +
           ")";
}

}  // namespace

DateColumns dates_of(Variant v, const Column& days) {
    const bool hebrew = v.calendar == Calendar::hebrew;
    DateColumns c{v,
                  column_like<std::int32_t>(days),
                  column_like<std::int32_t>(days),
                  column_like<std::int32_t>(days),
                  column_like<bool>(days),
                  py::none(),
                  column_like<std::int16_t>(days),
                  column_like<bool>(days)};
    std::int16_t* length = nullptr;
    if (hebrew) {
        auto lengths = column_like<std::int16_t>(days);
        length = lengths.mutable_data();
        c.hebrew_year_length = lengths;
    }
    std::int32_t* day = c.day.mutable_data();
    std::int32_t* month = c.month.mutable_data();
    std::int32_t* year = c.year.mutable_data();
    bool* leap = c.leap.mutable_data();
    std::int16_t* status = c.status.mutable_data();
    bool* ok = c.ok.mutable_data();
    const Column& in = days;
    without_interpreter([&] {
        split_work(days.size, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                DateResult r;
                if (fits_32_bits(in[i])) r = to_date(v, static_cast<Day>(in[i]));
                if (!r.ok()) r.date = Date{0, 0, 0}, r.facts = YearFacts{};
                day[i] = r.date.day;
                month[i] = r.date.month;
                year[i] = r.date.year;
                leap[i] = r.facts.leap;
                if (length != nullptr) length[i] = r.facts.hebrew_year_length;
                status[i] = code(r.status);
                ok[i] = r.ok();
            }
        });
    });
    return c;
}

DayColumns days_of(Variant v, const Column& d, const Column& m, const Column& y) {
    DayColumns c{v, column_like<std::int32_t>(d), column_like<std::int16_t>(d),
                 column_like<bool>(d)};
    std::int32_t* out = c.day.mutable_data();
    std::int16_t* status = c.status.mutable_data();
    bool* ok = c.ok.mutable_data();
    const Column& dd = d;
    const Column& mm = m;
    const Column& yy = y;
    without_interpreter([&] {
        split_work(d.size, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                DayResult r;
                if (fits_32_bits(dd[i]) && fits_32_bits(mm[i]) && fits_32_bits(yy[i]))
                    r = to_day(
                        v, Date{static_cast<std::int32_t>(dd[i]), static_cast<std::int32_t>(mm[i]),
                                static_cast<std::int32_t>(yy[i])});
                out[i] = r.ok() ? r.day : -1;
                status[i] = code(r.status);
                ok[i] = r.ok();
            }
        });
    });
    return c;
}

DayColumns jumps_of(Variant v, const Column& days, Unit unit, std::int32_t count) {
    DayColumns c{v, column_like<std::int32_t>(days), column_like<std::int16_t>(days),
                 column_like<bool>(days)};
    std::int32_t* out = c.day.mutable_data();
    std::int16_t* status = c.status.mutable_data();
    bool* ok = c.ok.mutable_data();
    const Column& in = days;
    without_interpreter([&] {
        split_work(days.size, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                DateResult from;
                if (fits_32_bits(in[i])) from = to_date(v, static_cast<Day>(in[i]));
                JumpResult r;
                r.status = from.status;
                if (from.ok()) r = jump(v, static_cast<Day>(in[i]), from.date, unit, count);
                out[i] = r.ok() ? r.day : -1;
                status[i] = code(r.status);
                ok[i] = r.ok();
            }
        });
    });
    return c;
}

void register_columns(py::module_& m) {
    py::class_<DateColumns>(
        m, "DateColumns",
        "The dates of an array of days, as vesk.to_date gives them for an array.\n\n"
        "Every attribute is a numpy array of the input's shape. status holds the\n"
        "vesk.Status of each element (0 for a converted one) and ok is status == 0;\n"
        "refused elements hold 0 in day, month and year. as_dict() gives the columns\n"
        "for pandas.DataFrame.")
        .def_readonly("day", &DateColumns::day, "Day of the month (int32).")
        .def_readonly("month", &DateColumns::month, "Month position (int32).")
        .def_readonly("year", &DateColumns::year, "Astronomical year (int32).")
        .def_readonly("leap", &DateColumns::leap, "The year has the leap day or month (bool).")
        .def_readonly("hebrew_year_length", &DateColumns::hebrew_year_length,
                      "Days of the Hebrew year (int16); None for the other calendars.")
        .def_readonly("status", &DateColumns::status, "vesk.Status of each element (int16).")
        .def_readonly("ok", &DateColumns::ok, "True where the day converted (bool).")
        .def_property_readonly(
            "variant", [](const DateColumns& c) { return text(variant_key(c.variant)); },
            "Key of the variant.")
        .def("__len__", [](const DateColumns& c) { return c.status.size(); })
        .def(
            "as_dict",
            [](const DateColumns& c) {
                py::dict out;
                out["day"] = c.day;
                out["month"] = c.month;
                out["year"] = c.year;
                out["leap"] = c.leap;
                if (!c.hebrew_year_length.is_none())
                    out["hebrew_year_length"] = c.hebrew_year_length;
                out["status"] = c.status;
                return out;
            },
            "as_dict()\n--\n\nThe columns by name: day, month, year, leap, (hebrew_year_length),\n"
            "status.")
        .def("__repr__", [](const DateColumns& c) { return summary("DateColumns", c); });

    py::class_<DayColumns>(
        m, "DayColumns",
        "The day numbers of arrays of dates or of jumps.\n\n"
        "Numpy arrays of the inputs' broadcast shape: day (int32, -1 where refused),\n"
        "status (the vesk.Status of each element, 0 when converted) and ok\n"
        "(status == 0).")
        .def_readonly("day", &DayColumns::day, "Day number, -1 where refused (int32).")
        .def_readonly("status", &DayColumns::status, "vesk.Status of each element (int16).")
        .def_readonly("ok", &DayColumns::ok, "True where the element converted (bool).")
        .def_property_readonly(
            "variant", [](const DayColumns& c) { return text(variant_key(c.variant)); },
            "Key of the variant.")
        .def("__len__", [](const DayColumns& c) { return c.status.size(); })
        .def(
            "as_dict",
            [](const DayColumns& c) {
                py::dict out;
                out["day"] = c.day;
                out["status"] = c.status;
                return out;
            },
            "as_dict()\n--\n\nThe columns by name: day, status.")
        .def("__repr__", [](const DayColumns& c) { return summary("DayColumns", c); });
}

}  // namespace vesk::python
