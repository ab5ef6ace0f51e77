// The Western calendar's own view of a day: style and the year as the region
// counted it.
#pragma once

#include <pybind11/pybind11.h>

namespace vesk::python {

namespace py = pybind11;

void register_western(py::module_& m);

}  // namespace vesk::python
