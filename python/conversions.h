// The module's conversions: to_date, to_day, jump, convert_all.
#pragma once

#include <pybind11/pybind11.h>

namespace vesk::python {

void register_conversions(pybind11::module_& m);

}  // namespace vesk::python
