// The records a scalar conversion returns: vesk.Date and vesk.UighurCycle.
#pragma once

#include <pybind11/pybind11.h>

#include "vesk/vesk.h"

namespace vesk::python {

namespace py = pybind11;

// A converted day: what to_date gave, with what the names and the Uighur
// cycle are drawn from when asked for.
struct DateRecord {
    Variant variant;
    Day day_number = 0;
    Date date;
    YearFacts facts;
};

struct CycleRecord {
    UighurCycleResult cycle;
};

void register_records(py::module_& m);

}  // namespace vesk::python
