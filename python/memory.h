// The memory of the columns an array call returns. A fresh block of many
// megabytes costs the kernel a fault and a page of zeros per page touched,
// more than the conversion itself; the columns of a call are mostly freed
// before the next call of the same size. Where vesk.set_column_memory
// turned it on, while an OutputMemory lives the arrays numpy makes on this
// thread take their memory from a small pool of such freed blocks instead
// (numpy's memory handlers, numpy 1.22 and later; with an older numpy,
// numpy's own memory). Off, the default, numpy's handler is not touched.
#pragma once

#include <Python.h>
#include <pybind11/pybind11.h>

#include <cstddef>

namespace vesk::python {

namespace py = pybind11;

class OutputMemory {
  public:
    // largest: the bytes of the call's largest column. Below the pool's
    // smallest block numpy's own memory serves, without the handler's cost.
    explicit OutputMemory(std::size_t largest);
    ~OutputMemory();
    OutputMemory(const OutputMemory&) = delete;
    OutputMemory& operator=(const OutputMemory&) = delete;

  private:
    PyObject* previous_ = nullptr;  // numpy's handler before, to put back
};

// vesk.set_column_memory and vesk.get_column_memory.
void register_column_memory(py::module_& m);

}  // namespace vesk::python
