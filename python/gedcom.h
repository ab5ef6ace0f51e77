// Dates as records give them: vesk.DateRange, read_gedcom, read_date_range
// and gedcom_date.
#pragma once

#include <pybind11/pybind11.h>

namespace vesk::python {

namespace py = pybind11;

void register_gedcom(py::module_& m);

}  // namespace vesk::python
