// Reading the arguments of the module's functions: calendars and variants by
// key, integers, jump units and integer columns. Every reader raises
// TypeError for a value of the wrong kind and ValueError for a value that
// names nothing; none of them touches the library.
#pragma once

#include <pybind11/pybind11.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "vesk/vesk.h"

namespace vesk::python {

namespace py = pybind11;

// The UTF-8 of a str, which lives as long as the str; UnicodeEncodeError for
// one that has none (a lone surrogate).
std::string_view utf8_of(py::handle str);

// The calendars this build of the library knows, in table order: the
// program's calendars first, then any extended one that has variants.
std::vector<Calendar> known_calendars(bool extended);

// The variant named by a calendar argument ("islamic", "islamic/civil-15",
// a vesk.Calendar or vesk.Variant member) and a variant argument (None for
// the calendar's first variant or the one the key names, a number from 1, a
// part such as "civil-15", or a full key).
Variant read_variant(py::handle calendar, py::handle variant);

// A calendar named by its key; a variant key names its calendar.
Calendar read_calendar(py::handle calendar);

// True for a Python or numpy integer: the scalar form of a function. Arrays
// (whose type also converts to an index) are not.
bool is_integer(py::handle value);

// An integer argument, saturated to 64 bits so that a huge value is refused
// as out of range by the caller. TypeError for anything but an integer.
std::int64_t read_integer(py::handle value, const char* name);

constexpr bool fits_32_bits(std::int64_t value) {
    return value >= INT32_MIN && value <= INT32_MAX;
}

// The library's units, in their order: the members of vesk.Unit.
std::vector<Unit> known_units();

// A unit: a vesk.Unit member, its number, or its key ("month", "TEN_YEARS";
// also with a hyphen for the underscore, "ten-years").
Unit read_unit(py::handle unit);

// A jump's count of steps, -1000000..1000000.
std::int32_t read_count(py::handle count);

// The Python form of a text of the library.
inline py::str text(std::string_view utf8) {
    return py::str(utf8.data(), utf8.size());
}

// A column of integers: size values in C order, with the shape of the
// input. int64 and int32 inputs are read in place (source keeps them
// alive); others are widened into a copy.
struct Column {
    std::vector<py::ssize_t> shape;
    std::size_t size = 0;
    const std::int64_t* wide = nullptr;
    const std::int32_t* narrow = nullptr;
    std::vector<std::int64_t> widened;
    py::object source;
    // An integer argument beside arrays: the same value at every index.
    bool constant = false;
    std::int64_t value = 0;

    std::int64_t operator[](std::size_t i) const {
        return constant ? value : wide ? wide[i] : narrow[i];
    }

    Column() = default;
    Column(Column&&) = default;
    Column(const Column&) = delete;  // wide may point into widened
    Column& operator=(const Column&) = delete;
};

// The status of a row whose input had no value (vesk.Status.MISSING): a
// value the library's statuses never take.
inline constexpr std::int16_t MissingStatus = INT16_MIN;

// The columns of a call, broadcast to one shape, with what the rows lack.
struct Inputs {
    std::vector<Column> columns;
    // The status of each row that has no value (vesk.Status.MISSING, or
    // NOT_REPRESENTABLE for one that is no whole number), 0 for the others;
    // null where every row has its values.
    const std::int16_t* preset = nullptr;
    py::object preset_source;
    // The index of the pandas Series among the arguments, or None.
    py::object index;
};

// What errors= asks for rows without a value: true to raise, false for
// "coerce" (they come back refused).
bool read_errors(py::handle errors);

// Columns from array-likes: numpy arrays of integers of any dtype, strides
// or byte order are read here; pandas Series (their index kept and the
// others aligned with it), masked arrays, floats, objects, lists and
// datetime64 by vesk._inputs, with their missing values. Integers
// broadcast. TypeError for other element types, ValueError for shapes that
// do not broadcast and, when raise_errors, for the first row without a
// value. Values beyond 64 bits saturate.
Inputs read_columns(const std::vector<std::pair<py::handle, const char*>>& inputs,
                    bool raise_errors);

// A date-like scalar (datetime.date, pandas.Timestamp, numpy.datetime64) as
// its Gregorian day number; None for anything else, arrays included.
py::object date_like_day(py::handle value);

}  // namespace vesk::python
