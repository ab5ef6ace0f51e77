// The module's functions as plain CPython functions of the module: called
// through vectorcall, without pybind11's dispatch (a scalar call is a few
// hundred nanoseconds), and pickled by name, which a function bound to
// pybind11's capsule cannot be.
#pragma once

#include <pybind11/pybind11.h>

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace vesk::python {

namespace py = pybind11;

// The parameters of a function: the first `required` have no default, the
// first `positional` may be passed by position, the rest by keyword only.
template <std::size_t N>
struct Signature {
    const char* function;
    std::array<const char*, N> names;
    std::size_t required;
    std::size_t positional;
};

// The arguments as bound to the parameters; a null handle for one not given.
template <std::size_t N>
using Arguments = std::array<py::handle, N>;

// The argument, or the default when it was not given.
inline py::handle given_or(py::handle argument, py::handle fallback) {
    return argument ? argument : fallback;
}

namespace entry_detail {

// Binds vectorcall arguments to the parameters; false with TypeError set for
// too many, missing, unknown or repeated ones.
bool bind(const char* function, const char* const* names, std::size_t count, std::size_t required,
          std::size_t positional, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
          py::handle* out);

// Sets the Python error of the exception being handled.
void set_error_of_current_exception();

template <const auto& S, auto Body>
PyObject* call(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    Arguments<S.names.size()> bound{};
    if (!bind(S.function, S.names.data(), S.names.size(), S.required, S.positional, args,
              PyVectorcall_NARGS(nargs), kwnames, bound.data()))
        return nullptr;
    try {
        // A body may ask for the module, whose attributes hold its settings.
        if constexpr (std::is_invocable_v<decltype(Body), const Arguments<S.names.size()>&,
                                          py::handle>)
            return Body(bound, py::handle(module)).release().ptr();
        else
            return Body(bound).release().ptr();
    } catch (...) {
        set_error_of_current_exception();
        return nullptr;
    }
}

void add(py::module_& m, const char* name, const char* doc,
         PyObject* (*function)(PyObject*, PyObject* const*, Py_ssize_t, PyObject*));

}  // namespace entry_detail

// Adds Body as the function S.function of m; Body(arguments) or
// Body(arguments, module). doc begins with the signature
// line and "--" (the text signature that inspect reads).
template <const auto& S, auto Body>
void add_function(py::module_& m, const char* doc) {
    entry_detail::add(m, S.function, doc, &entry_detail::call<S, Body>);
}

// A body from a function of handles, None for the arguments not given:
// add_function<S, &spread<&f, N>>.
template <auto F, std::size_t... I>
py::object spread_over(const std::array<py::handle, sizeof...(I)>& a, std::index_sequence<I...>) {
    using Result = decltype(F(given_or(a[I], py::none())...));
    if constexpr (py::detail::is_pyobject<Result>::value)
        return py::object(F(given_or(a[I], py::none())...));
    else
        return py::cast(F(given_or(a[I], py::none())...));
}

template <auto F, std::size_t N>
py::object spread(const Arguments<N>& a) {
    return spread_over<F>(a, std::make_index_sequence<N>{});
}

}  // namespace vesk::python
