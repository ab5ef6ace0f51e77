// The column forms of the conversions: numpy arrays in, numpy arrays out,
// a status per element instead of an exception for the whole call. The
// conversions run without the interpreter's lock.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include "python/arguments.h"
#include "vesk/vesk.h"

namespace vesk::python {

namespace py = pybind11;

// Dates of a column of days. Refused elements hold 0 in day, month and year.
struct DateColumns {
    Variant variant;
    py::array_t<std::int32_t> day, month, year;
    py::array_t<bool> leap;
    py::object hebrew_year_length;  // an int16 array for the Hebrew calendar, else None
    py::array_t<std::int16_t> status;
    py::array_t<bool> ok;
};

// Days of columns of dates, or of jumps. Refused elements hold -1.
struct DayColumns {
    Variant variant;
    py::array_t<std::int32_t> day;
    py::array_t<std::int16_t> status;
    py::array_t<bool> ok;
};

DateColumns dates_of(Variant v, const Column& days);
DayColumns days_of(Variant v, const Column& day, const Column& month, const Column& year);
DayColumns jumps_of(Variant v, const Column& days, Unit unit, std::int32_t count);

void register_columns(py::module_& m);

}  // namespace vesk::python
