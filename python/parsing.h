// vesk.parse: dates as people write them, read by the library's reader
// (vesk/parse.h, the one vesk-convert reads with): one text, or a column.
#pragma once

#include <pybind11/pybind11.h>

namespace vesk::python {

namespace py = pybind11;

void register_parsing(py::module_& m);

}  // namespace vesk::python
