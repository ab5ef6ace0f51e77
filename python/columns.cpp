#include "python/columns.h"

#include <algorithm>
#include <array>
#include <string>

#include "python/chunks.h"
#include "python/memory.h"
#include "python/parallel.h"
#include "vesk/batch.h"

namespace vesk::python {

namespace {

// The columns of a call are made while its OutputMemory lives.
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

// The pure-Python parts of the columns: masked views and frames.
py::object helper(const char* name) {
    return py::module_::import("vesk._columns").attr(name);
}

py::object masked(const py::object& values, const py::array_t<bool>& ok) {
    if (values.is_none()) return values;
    return helper("masked")(values, ok);
}

// The length of the first axis, as numpy's len() gives it.
py::ssize_t first_axis(const py::array& a) {
    if (a.ndim() == 0) throw py::type_error("len() of a 0-d result; use .size");
    return a.shape(0);
}

Variant variant_of_key(const std::string& key) {
    Variant v{};
    if (!parse_variant_key(key, v)) throw py::value_error("unknown variant '" + key + "'");
    return v;
}

}  // namespace

DateColumns dates_of(Variant v, const Inputs& inputs, std::size_t threads) {
    const Column& days = inputs.columns.front();
    const bool hebrew = v.calendar == Calendar::hebrew;
    const OutputMemory memory(days.size * sizeof(std::int32_t));
    DateColumns c{v,
                  column_like<std::int32_t>(days),
                  column_like<std::int32_t>(days),
                  column_like<std::int32_t>(days),
                  column_like<bool>(days),
                  py::none(),
                  column_like<std::int16_t>(days),
                  column_like<bool>(days),
                  inputs.index};
    std::int16_t* length = nullptr;
    if (hebrew) {
        auto lengths = column_like<std::int16_t>(days);
        length = lengths.mutable_data();
        c.hebrew_year_length = lengths;
    }
    const chunks::DateChunk out{c.day.mutable_data(),
                                c.month.mutable_data(),
                                c.year.mutable_data(),
                                c.leap.mutable_data(),
                                length,
                                c.status.mutable_data(),
                                c.ok.mutable_data()};
    const std::int16_t* preset = inputs.preset;
    const chunks::Loops& loops = chunks::loops();
    const auto fix = loops.fix_dates[preset != nullptr][hebrew];
    without_interpreter([&] {
        split_work(days.size, threads, [&](std::size_t begin, std::size_t end) {
            std::array<Day, chunks::Size> narrowed;
            std::array<Status, chunks::Size> statuses;
            for (std::size_t at = begin; at < end; at += chunks::Size) {
                const std::size_t n = std::min(chunks::Size, end - at);
                const std::int16_t* rows = preset != nullptr ? preset + at : nullptr;
                const Day* in = chunks::values(loops, days, at, n, narrowed.data(), nullptr);
                const chunks::DateChunk o{out.day + at,
                                          out.month + at,
                                          out.year + at,
                                          out.leap + at,
                                          length != nullptr ? length + at : nullptr,
                                          out.status + at,
                                          out.ok + at};
                to_dates(v, {in, n},
                         vesk::DateColumns{{o.day, n},
                                           {o.month, n},
                                           {o.year, n},
                                           {statuses.data(), n},
                                           {o.leap, n},
                                           {},
                                           length != nullptr ? std::span<std::int16_t>(o.length, n)
                                                             : std::span<std::int16_t>()});
                fix(o, statuses.data(), rows, n);
            }
        });
    });
    return c;
}

DayColumns days_of(Variant v, const Inputs& inputs, std::size_t threads) {
    const Column& d = inputs.columns[0];
    const OutputMemory memory(d.size * sizeof(std::int32_t));
    DayColumns c{v, column_like<std::int32_t>(d), column_like<std::int16_t>(d),
                 column_like<bool>(d), inputs.index};
    std::int32_t* out = c.day.mutable_data();
    std::int16_t* status = c.status.mutable_data();
    bool* ok = c.ok.mutable_data();
    const Column& dd = d;
    const Column& mm = inputs.columns[1];
    const Column& yy = inputs.columns[2];
    const std::int16_t* preset = inputs.preset;
    const bool exceed = chunks::may_exceed(dd) || chunks::may_exceed(mm) || chunks::may_exceed(yy);
    const chunks::Loops& loops = chunks::loops();
    const auto fix = loops.fix_days[preset != nullptr][exceed];
    without_interpreter([&] {
        split_work(d.size, threads, [&](std::size_t begin, std::size_t end) {
            std::array<std::int32_t, chunks::Size> cd, cm, cy;
            std::array<bool, chunks::Size> beyond;
            std::array<Status, chunks::Size> statuses;
            bool* const wide = exceed ? beyond.data() : nullptr;
            for (std::size_t at = begin; at < end; at += chunks::Size) {
                const std::size_t n = std::min(chunks::Size, end - at);
                const std::int16_t* rows = preset != nullptr ? preset + at : nullptr;
                if (exceed) std::fill_n(beyond.data(), n, false);
                const std::int32_t* day = chunks::values(loops, dd, at, n, cd.data(), wide);
                const std::int32_t* month = chunks::values(loops, mm, at, n, cm.data(), wide);
                const std::int32_t* year = chunks::values(loops, yy, at, n, cy.data(), wide);
                to_days(v, DateColumnsView{{day, n}, {month, n}, {year, n}}, {out + at, n},
                        {statuses.data(), n});
                fix(out + at, status + at, ok + at, statuses.data(), wide, rows, n);
            }
        });
    });
    return c;
}

DayColumns jumps_of(Variant v, const Inputs& inputs, Unit unit, std::int32_t count,
                    std::size_t threads) {
    const Column& days = inputs.columns.front();
    const OutputMemory memory(days.size * sizeof(std::int32_t));
    DayColumns c{v, column_like<std::int32_t>(days), column_like<std::int16_t>(days),
                 column_like<bool>(days), inputs.index};
    std::int32_t* out = c.day.mutable_data();
    std::int16_t* status = c.status.mutable_data();
    bool* ok = c.ok.mutable_data();
    const Column& in = days;
    const std::int16_t* preset = inputs.preset;
    without_interpreter([&] {
        split_work(days.size, threads, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                const bool given = preset == nullptr || preset[i] == 0;
                DateResult from;
                if (given && fits_32_bits(in[i])) from = to_date(v, static_cast<Day>(in[i]));
                JumpResult r;
                r.status = from.status;
                if (from.ok()) r = jump(v, static_cast<Day>(in[i]), from.date, unit, count);
                out[i] = r.ok() ? r.day : 0;
                status[i] = given ? code(r.status) : preset[i];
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
        "vesk.Status of each element (0 for a converted one, MISSING where the input\n"
        "had no value) and ok is status == 0; day, month, year, leap and\n"
        "hebrew_year_length are numpy masked arrays whose refused elements are\n"
        "masked. to_pandas() gives a DataFrame with nullable columns, indexed like\n"
        "the input Series.")
        .def_property_readonly(
            "day", [](const DateColumns& c) { return masked(c.day, c.ok); },
            "Day of the month (int32, masked where refused).")
        .def_property_readonly(
            "month", [](const DateColumns& c) { return masked(c.month, c.ok); },
            "Month position (int32, masked where refused).")
        .def_property_readonly(
            "year", [](const DateColumns& c) { return masked(c.year, c.ok); },
            "Astronomical year (int32, masked where refused).")
        .def_property_readonly(
            "leap", [](const DateColumns& c) { return masked(c.leap, c.ok); },
            "The year has the leap day or month (bool, masked where refused).")
        .def_property_readonly(
            "hebrew_year_length",
            [](const DateColumns& c) { return masked(c.hebrew_year_length, c.ok); },
            "Days of the Hebrew year (int16, masked where refused); None for the other "
            "calendars.")
        .def_readonly("status", &DateColumns::status, "vesk.Status of each element (int16).")
        .def_readonly("ok", &DateColumns::ok, "True where the day converted (bool).")
        .def_readonly("index", &DateColumns::index,
                      "The index of the pandas Series converted, or None.")
        .def_property_readonly(
            "variant", [](const DateColumns& c) { return text(variant_key(c.variant)); },
            "Key of the variant.")
        .def_property_readonly(
            "shape", [](const DateColumns& c) { return c.status.attr("shape"); },
            "The shape of the input.")
        .def_property_readonly(
            "size", [](const DateColumns& c) { return c.status.size(); }, "Elements.")
        .def("__len__", [](const DateColumns& c) { return first_axis(c.status); })
        .def(
            "as_dict", [](const DateColumns& c) { return helper("date_dict")(c); },
            "as_dict(self, /)\n--\n\nThe columns by name: day, month, year, leap,\n"
            "(hebrew_year_length), status, ok; masked where refused.")
        .def(
            "to_pandas", [](const DateColumns& c) { return helper("date_frame")(c); },
            "to_pandas(self, /)\n--\n\n"
            "A pandas.DataFrame of day, month, year (Int64), month_name (category), leap\n"
            "(boolean), hebrew_year_length (Int64, Hebrew only), status (int16) and ok\n"
            "(bool); refused rows are <NA>, never a value. Indexed like the input Series.")
        .def("__repr__", [](const DateColumns& c) { return summary("DateColumns", c); })
        .def(py::pickle(
            [](const DateColumns& c) {
                return py::make_tuple(text(variant_key(c.variant)), c.day, c.month, c.year, c.leap,
                                      c.hebrew_year_length, c.status, c.ok, c.index);
            },
            [](const py::tuple& t) {
                if (t.size() != 9) throw py::value_error("not the state of a vesk.DateColumns");
                return DateColumns{variant_of_key(t[0].cast<std::string>()),
                                   t[1].cast<py::array_t<std::int32_t>>(),
                                   t[2].cast<py::array_t<std::int32_t>>(),
                                   t[3].cast<py::array_t<std::int32_t>>(),
                                   t[4].cast<py::array_t<bool>>(),
                                   t[5],
                                   t[6].cast<py::array_t<std::int16_t>>(),
                                   t[7].cast<py::array_t<bool>>(),
                                   t[8]};
            }));

    py::class_<DayColumns>(
        m, "DayColumns",
        "The day numbers of arrays of dates or of jumps.\n\n"
        "Numpy arrays of the inputs' broadcast shape: day (int32, a masked array,\n"
        "masked where refused), status (the vesk.Status of each element, 0 when\n"
        "converted, MISSING where the input had no value) and ok (status == 0).")
        .def_property_readonly(
            "day", [](const DayColumns& c) { return masked(c.day, c.ok); },
            "Day number (int32, masked where refused).")
        .def_readonly("status", &DayColumns::status, "vesk.Status of each element (int16).")
        .def_readonly("ok", &DayColumns::ok, "True where the element converted (bool).")
        .def_readonly("index", &DayColumns::index,
                      "The index of the pandas Series converted, or None.")
        .def_property_readonly(
            "variant", [](const DayColumns& c) { return text(variant_key(c.variant)); },
            "Key of the variant.")
        .def_property_readonly(
            "shape", [](const DayColumns& c) { return c.status.attr("shape"); },
            "The shape of the inputs.")
        .def_property_readonly(
            "size", [](const DayColumns& c) { return c.status.size(); }, "Elements.")
        .def("__len__", [](const DayColumns& c) { return first_axis(c.status); })
        .def(
            "as_dict", [](const DayColumns& c) { return helper("day_dict")(c); },
            "as_dict(self, /)\n--\n\nThe columns by name: day (masked where refused), status, ok.")
        .def(
            "to_pandas", [](const DayColumns& c) { return helper("day_frame")(c); },
            "to_pandas(self, /)\n--\n\n"
            "A pandas.DataFrame of day (Int64, <NA> where refused), status (int16) and ok\n"
            "(bool), indexed like the input Series.")
        .def(
            "to_datetime64", [](const DayColumns& c) { return helper("datetime64")(c); },
            "to_datetime64(self, /)\n--\n\n"
            "The days as numpy.datetime64[D] (their proleptic Gregorian dates), NaT where\n"
            "refused.")
        .def("__repr__", [](const DayColumns& c) { return summary("DayColumns", c); })
        .def(py::pickle(
            [](const DayColumns& c) {
                return py::make_tuple(text(variant_key(c.variant)), c.day, c.status, c.ok, c.index);
            },
            [](const py::tuple& t) {
                if (t.size() != 5) throw py::value_error("not the state of a vesk.DayColumns");
                return DayColumns{variant_of_key(t[0].cast<std::string>()),
                                  t[1].cast<py::array_t<std::int32_t>>(),
                                  t[2].cast<py::array_t<std::int16_t>>(),
                                  t[3].cast<py::array_t<bool>>(), t[4]};
            }));
}

}  // namespace vesk::python
