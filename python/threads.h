// How many threads an array call may use: the CPUs this process may run on
// (its affinity, and its cgroup's quota where one is set), or fewer as
// vesk.set_threads or a call's threads= asks.
#pragma once

#include <pybind11/pybind11.h>

#include <cstddef>

namespace vesk::python {

namespace py = pybind11;

// The CPUs the process may use, read once: the affinity mask, bounded by
// the cgroup's CPU quota (rounded up) where it has one. At least 1.
std::size_t available_cpus();

// The threads of one call: its threads= argument (None: the setting of
// module, vesk._vesk, which is available_cpus() unless vesk.set_threads chose).
std::size_t threads_for(py::handle threads, py::handle module);

void register_threads(py::module_& m);

}  // namespace vesk::python
