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

// A vesk.Date of r, made without pybind11's look-ups of the type and of an
// instance at r's address (a third of a scalar call).
py::object make_date(const DateRecord& r);

void register_records(py::module_& m);

}  // namespace vesk::python
