// Easter, the feasts, Roman dates, the computus figures and the holy days of
// the other calendars.
#pragma once

#include <pybind11/pybind11.h>

namespace vesk::python {

namespace py = pybind11;

void register_feasts(py::module_& m);

}  // namespace vesk::python
