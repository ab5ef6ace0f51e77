#include "python/entry.h"

#include <cstring>
#include <exception>
#include <memory>
#include <string>

namespace vesk::python::entry_detail {

namespace {

[[nodiscard]] bool refuse(const std::string& message) {
    PyErr_SetString(PyExc_TypeError, message.c_str());
    return false;
}

}  // namespace

bool bind(const char* function, const char* const* names, std::size_t count, std::size_t required,
          std::size_t positional, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
          py::handle* out) {
    const std::string name(function);
    if (static_cast<std::size_t>(nargs) > positional)
        return refuse(name + "() takes at most " + std::to_string(positional) +
                      " positional arguments (" + std::to_string(nargs) + " given)");
    for (Py_ssize_t i = 0; i < nargs; ++i)
        out[i] = args[i];
    const Py_ssize_t keywords = kwnames == nullptr ? 0 : PyTuple_GET_SIZE(kwnames);
    for (Py_ssize_t k = 0; k < keywords; ++k) {
        PyObject* key = PyTuple_GET_ITEM(kwnames, k);
        std::size_t slot = count;
        // Keywords are interned: the same object as the literal, mostly.
        for (std::size_t p = 0; p < count && slot == count; ++p)
            if (PyUnicode_CompareWithASCIIString(key, names[p]) == 0) slot = p;
        if (slot == count)
            return refuse(name + "() got an unexpected keyword argument '" +
                          std::string(py::str(key)) + "'");
        if (out[slot])
            return refuse(name + "() got multiple values for argument '" + names[slot] + "'");
        out[slot] = args[nargs + k];
    }
    for (std::size_t p = 0; p < required; ++p)
        if (!out[p])
            return refuse(name + "() missing required argument '" + std::string(names[p]) + "'");
    return true;
}

void set_error_of_current_exception() {
    try {
        throw;
    } catch (py::error_already_set& e) {
        e.restore();
    } catch (const py::builtin_exception& e) {
        e.set_error();
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (const std::exception& e) {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    }
}

void add(py::module_& m, const char* name, const char* doc,
         PyObject* (*function)(PyObject*, PyObject* const*, Py_ssize_t, PyObject*)) {
    // The definition lives as long as the function: in a capsule the module keeps.
    auto def = std::make_unique<PyMethodDef>();
    def->ml_name = name;
    def->ml_meth = reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function));
    def->ml_flags = METH_FASTCALL | METH_KEYWORDS;
    def->ml_doc = doc;
    py::capsule keeper(def.get(), [](void* p) { delete static_cast<PyMethodDef*>(p); });
    PyMethodDef* raw = def.release();
    // The functions are vesk's: pickle finds them there by name.
    const py::str module_name("vesk");
    PyObject* f = PyCFunction_NewEx(raw, m.ptr(), module_name.ptr());
    if (f == nullptr) throw py::error_already_set();
    m.add_object(name, py::reinterpret_steal<py::object>(f));
    py::list keepers =
        py::hasattr(m, "_definitions") ? py::list(m.attr("_definitions")) : py::list();
    keepers.append(keeper);
    m.attr("_definitions") = keepers;
}

}  // namespace vesk::python::entry_detail
