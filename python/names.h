// The module's tables: the enumerations (vesk.Calendar, vesk.Variant,
// vesk.Status, vesk.Unit), names and keys, and the facts of years.
#pragma once

#include <pybind11/pybind11.h>

namespace vesk::python {

void register_enums(pybind11::module_& m);
void register_names(pybind11::module_& m);

}  // namespace vesk::python
