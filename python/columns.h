// The column forms of the conversions: numpy arrays in, numpy arrays out,
// a status per element instead of an exception for the whole call. The
// conversions run without the interpreter's lock.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>

#include "python/arguments.h"
#include "vesk/vesk.h"

namespace vesk::python {

namespace py = pybind11;

// Dates of a column of days. The values of a refused element are masked:
// the arrays here hold 0 under the mask, the attributes are masked arrays.
struct DateColumns {
    Variant variant;
    py::array_t<std::int32_t> day, month, year;
    py::array_t<bool> leap;
    py::object hebrew_year_length;  // an int16 array for the Hebrew calendar, else None
    py::array_t<std::int16_t> status;
    py::array_t<bool> ok;
    py::object index;  // the pandas index of the input, or None
};

// Days of columns of dates, or of jumps; refused elements masked.
struct DayColumns {
    Variant variant;
    py::array_t<std::int32_t> day;
    py::array_t<std::int16_t> status;
    py::array_t<bool> ok;
    py::object index;
};

DateColumns dates_of(Variant v, const Inputs& days, std::size_t threads);
DayColumns days_of(Variant v, const Inputs& dates, std::size_t threads);
DayColumns jumps_of(Variant v, const Inputs& days, Unit unit, std::int32_t count,
                    std::size_t threads);

void register_columns(py::module_& m);

}  // namespace vesk::python
