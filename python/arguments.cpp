#include "python/arguments.h"

#include <pybind11/numpy.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "vesk/detail/ascii.h"

namespace vesk::python {

namespace {

std::string type_name(py::handle value) {
    if (value.is_none()) return "None";
    return Py_TYPE(value.ptr())->tp_name;
}

// The UTF-8 of a str argument (a vesk.Calendar or vesk.Variant member is one).
std::string_view key_text(py::handle value, const char* what) {
    if (!PyUnicode_Check(value.ptr()))
        throw py::type_error(std::string(what) + " must be a key such as " +
                             "'gregorian' or 'islamic/civil-15', or a vesk.Calendar or "
                             "vesk.Variant member, not " +
                             type_name(value));
    return utf8_of(value);
}

bool usable(Calendar c) {
    return variant_count(c) > 0 && !calendar_key(c).empty();
}

std::string calendar_list() {
    std::string out;
    for (Calendar c : known_calendars(true))
        out += (out.empty() ? "" : ", ") + std::string(calendar_key(c));
    return out;
}

std::string variant_list(Calendar c) {
    std::string out;
    for (int n = 1; n <= variant_count(c); ++n)
        out += (out.empty() ? "" : ", ") +
               std::string(variant_key(Variant{c, static_cast<std::uint8_t>(n)}));
    return out;
}

[[noreturn]] void unknown_calendar(std::string_view key) {
    throw py::value_error("unknown calendar '" + std::string(key) + "'; the calendars are " +
                          calendar_list());
}

[[noreturn]] void unknown_variant(Calendar c, std::string_view key) {
    throw py::value_error("unknown variant '" + std::string(key) + "' of the " +
                          std::string(calendar_name(c)) + " calendar; its variants are " +
                          variant_list(c) + " (or 1 to " + std::to_string(variant_count(c)) + ")");
}

// The variant of calendar c that a variant argument names.
Variant variant_of(Calendar c, py::handle variant) {
    if (is_integer(variant)) {
        const std::int64_t n = read_integer(variant, "variant");
        if (n < 1 || n > variant_count(c))
            throw py::value_error("the " + std::string(calendar_name(c)) +
                                  " calendar has variants 1 to " +
                                  std::to_string(variant_count(c)) + ", not " + std::to_string(n));
        return Variant{c, static_cast<std::uint8_t>(n)};
    }
    const std::string_view key = key_text(variant, "variant");
    const bool has_slash = key.find('/') != std::string_view::npos;
    Variant v;
    // A full key of the calendar: "islamic/civil-15", or "gregorian" for a
    // calendar of one variant. A calendar's key alone, which the library
    // reads as its first variant, names no variant of a calendar of several.
    if (parse_variant_key(key, v) && v.calendar == c && (has_slash || variant_count(c) == 1))
        return v;
    // The part after the slash: "civil-15".
    if (!has_slash && parse_variant_key(std::string(calendar_key(c)) + "/" + std::string(key), v))
        return v;
    unknown_variant(c, key);
}

}  // namespace

std::string_view utf8_of(py::handle str) {
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(str.ptr(), &size);
    if (data == nullptr) throw py::error_already_set();
    return {data, static_cast<std::size_t>(size)};
}

std::vector<Calendar> known_calendars(bool extended) {
    std::vector<Calendar> out;
    const int count = extended ? all_calendar_count : calendar_count;
    for (int k = 0; k < count; ++k)
        if (usable(static_cast<Calendar>(k))) out.push_back(static_cast<Calendar>(k));
    return out;
}

Variant read_variant(py::handle calendar, py::handle variant) {
    const std::string_view key = key_text(calendar, "calendar");
    Variant named;
    const bool names_variant = key.find('/') != std::string_view::npos;
    if (names_variant) {
        Calendar c{};
        if (!parse_calendar_key(key.substr(0, key.find('/')), c) || !usable(c))
            unknown_calendar(key);
        if (!parse_variant_key(key, named)) unknown_variant(c, key);
    } else {
        named = Variant{read_calendar(calendar), 1};
        // The reform's date is the region's: none is the western calendar's own.
        if (named.calendar == Calendar::western && variant.is_none())
            throw py::value_error(
                "the western calendar needs its region, as 'western/gb' or "
                "variant='gb'; the regions are " +
                variant_list(Calendar::western));
    }
    if (variant.is_none()) return named;
    const Variant chosen = variant_of(named.calendar, variant);
    if (names_variant && !(chosen == named))
        throw py::value_error("the calendar '" + std::string(key) + "' and the variant " +
                              std::string(py::str(py::repr(variant))) + " disagree");
    return chosen;
}

Calendar read_calendar(py::handle calendar) {
    const std::string_view key = key_text(calendar, "calendar");
    if (key.find('/') != std::string_view::npos) return read_variant(calendar, py::none()).calendar;
    Calendar c{};
    if (!parse_calendar_key(key, c) || !usable(c)) unknown_calendar(key);
    return c;
}

bool is_integer(py::handle value) {
    PyObject* p = value.ptr();
    // True is an int to Python, but no day, month, year or count.
    if (PyBool_Check(p)) return false;
    if (PyLong_Check(p)) return true;
    if (!PyIndex_Check(p)) return false;
    // numpy scalars and 0-d arrays are integers; arrays of more dimensions
    // also convert to an index (when of one element) but are columns.
    if (!PyObject_HasAttrString(p, "shape")) return true;
    const py::object shape = value.attr("shape");
    return PyTuple_Check(shape.ptr()) && PyTuple_GET_SIZE(shape.ptr()) == 0;
}

std::int64_t read_integer(py::handle value, const char* name) {
    PyObject* p = value.ptr();
    if (PyBool_Check(p)) throw py::type_error(std::string(name) + " must be an integer, not bool");
    py::object index;
    if (!PyLong_Check(p)) {
        if (!PyIndex_Check(p))
            throw py::type_error(std::string(name) + " must be an integer, not " +
                                 type_name(value));
        index = py::reinterpret_steal<py::object>(PyNumber_Index(p));
        if (!index) throw py::error_already_set();
        p = index.ptr();
    }
    int overflow = 0;
    const long long v = PyLong_AsLongLongAndOverflow(p, &overflow);
    if (overflow > 0) return INT64_MAX;
    if (overflow < 0) return INT64_MIN;
    if (v == -1 && PyErr_Occurred()) throw py::error_already_set();
    return v;
}

std::vector<Unit> known_units() {
    std::vector<Unit> out;
    for (unsigned u = 0; u <= UINT8_MAX; ++u)
        if (!unit_key(static_cast<Unit>(u)).empty()) out.push_back(static_cast<Unit>(u));
    return out;
}

Unit read_unit(py::handle unit) {
    const std::vector<Unit> units = known_units();
    if (is_integer(unit)) {
        const std::int64_t n = read_integer(unit, "unit");
        if (n < 0 || n > UINT8_MAX || unit_key(static_cast<Unit>(n)).empty())
            throw py::value_error("unit must be 0 to " + std::to_string(units.size() - 1) +
                                  " (a vesk.Unit), not " + std::to_string(n));
        return static_cast<Unit>(n);
    }
    if (!PyUnicode_Check(unit.ptr()))
        throw py::type_error("unit must be a vesk.Unit or its name, not " + type_name(unit));
    // Python also takes a hyphen for the underscore ("ten-years").
    std::string key(key_text(unit, "unit"));
    for (char& c : key)
        c = c == '-' ? '_' : detail::ascii_lower(c);
    Unit u{};
    if (parse_unit_key(key, u)) return u;
    std::string list;
    for (Unit known : units)
        list += (list.empty() ? "" : ", ") + std::string(unit_key(known));
    throw py::value_error("unknown unit '" + key + "'; the units are " + list);
}

std::int32_t read_count(py::handle count) {
    if (!is_integer(count))
        throw py::type_error("count must be an integer, not " + type_name(count));
    const std::int64_t n = read_integer(count, "count");
    if (n < -jump_count_limit || n > jump_count_limit)
        throw py::value_error("count must be " + std::to_string(-jump_count_limit) + " to " +
                              std::to_string(jump_count_limit) + ", not " +
                              std::string(py::str(count)));
    return static_cast<std::int32_t>(n);
}

namespace {

// The values are copied out byte by byte: numpy hands out arrays at any
// address (a view at an odd offset into a buffer).
template <class T>
void widen(const void* data, std::size_t n, std::int64_t* out) {
    const auto* in = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
        T value;
        std::memcpy(&value, in + i * sizeof(T), sizeof(T));
        if constexpr (std::is_same_v<T, std::uint64_t>)
            out[i] = value > static_cast<std::uint64_t>(INT64_MAX)
                         ? INT64_MAX
                         : static_cast<std::int64_t>(value);
        else
            out[i] = static_cast<std::int64_t>(value);
    }
}

bool aligned(const void* data, std::size_t size) {
    return reinterpret_cast<std::uintptr_t>(data) % size == 0;
}

// An array of native integers in C order, of any size.
Column column_of(const py::array& a) {
    Column c;
    c.shape.assign(a.shape(), a.shape() + a.ndim());
    c.size = static_cast<std::size_t>(a.size());
    if (c.size == 0) return c;
    const char kind = a.dtype().kind();
    const void* data = a.data();
    const auto itemsize = static_cast<std::size_t>(a.itemsize());
    // Read in place only where the values lie at their own alignment.
    if (kind == 'i' && (itemsize == 8 || itemsize == 4) && aligned(data, itemsize)) {
        if (a.itemsize() == 8)
            c.wide = static_cast<const std::int64_t*>(data);
        else
            c.narrow = static_cast<const std::int32_t*>(data);
        c.source = a;
        return c;
    }
    c.widened.resize(c.size);
    std::int64_t* out = c.widened.data();
    const std::size_t n = c.size;
    switch (a.itemsize() * (kind == 'u' ? -1 : 1)) {
        case 8:
            widen<std::int64_t>(data, n, out);
            break;
        case 4:
            widen<std::int32_t>(data, n, out);
            break;
        case 1:
            widen<std::int8_t>(data, n, out);
            break;
        case 2:
            widen<std::int16_t>(data, n, out);
            break;
        case -1:
            widen<std::uint8_t>(data, n, out);
            break;
        case -2:
            widen<std::uint16_t>(data, n, out);
            break;
        case -4:
            widen<std::uint32_t>(data, n, out);
            break;
        case -8:
            widen<std::uint64_t>(data, n, out);
            break;
        default:
            throw py::type_error("unsupported integer size " + std::to_string(a.itemsize()));
    }
    c.wide = out;
    return c;
}

}  // namespace

std::vector<Column> read_columns(const std::vector<std::pair<py::handle, const char*>>& inputs) {
    for (const auto& [value, name] : inputs) {
        if (value.is_none() || PyUnicode_Check(value.ptr()) || PyBytes_Check(value.ptr()) ||
            PyFloat_Check(value.ptr()))
            throw py::type_error(std::string(name) +
                                 " must be an integer or an array of integers, not " +
                                 type_name(value));
    }
    // Only arrays need numpy: the scalar functions work without it.
    const py::module_ np = py::module_::import("numpy");
    py::list arrays;
    for (const auto& [value, name] : inputs) {
        const py::object a = np.attr("asarray")(value);
        const py::dtype dtype = a.attr("dtype");
        const char kind = dtype.kind();
        if (py::int_(a.attr("size")) > py::int_(0) && kind != 'i' && kind != 'u') {
            const std::string held = std::string(py::str(py::object(dtype)));
            const std::string what = py::isinstance<py::array>(value) ? "an array of " + held
                                     : PyList_Check(value.ptr()) || PyTuple_Check(value.ptr())
                                         ? "a " + type_name(value) + " of " + held
                                         : type_name(value);
            throw py::type_error(std::string(name) +
                                 " must be an integer or an array of integers, not " + what);
        }
        arrays.append(a);
    }
    // numpy raises ValueError for shapes that do not broadcast.
    const py::list shaped =
        inputs.size() > 1 ? py::list(np.attr("broadcast_arrays")(*arrays)) : arrays;
    std::vector<Column> out;
    for (py::handle a : shaped) {
        py::object native = np.attr("ascontiguousarray")(a);
        const py::object dtype = native.attr("dtype");
        if (!py::bool_(dtype.attr("isnative")))
            native = native.attr("astype")(dtype.attr("newbyteorder")("="));
        out.push_back(column_of(native.cast<py::array>()));
    }
    return out;
}

}  // namespace vesk::python
