// vesk.DateError: a refused date or day, with the status of the library and
// the sentence the program shows for it.
#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <string>

#include "vesk/vesk.h"

namespace vesk::python {

namespace py = pybind11;

struct Refusal {
    Variant variant;
    Status status = Status::not_representable;
    std::optional<Date> date;       // the date refused, or the last one a jump reached
    std::optional<Day> day_number;  // the day refused, or the last one a jump reached
    std::string sentence;
};

// The sentence for a date the library refused with status s: the program's
// own where it has one, else one in the same manner.
std::string date_sentence(Variant v, Status s, Date date);

// The sentence for a jump that failed with status s; date is the last one
// reached, sign the direction of the steps.
std::string jump_sentence(Variant v, Unit unit, int sign, Status s, Date date);

// The sentence for a day number (as the caller wrote it) that the variant
// cannot convert.
std::string day_sentence(Variant v, std::int64_t day, const std::string& written);

// The sentence for an argument beyond the library's 32 bits.
std::string out_of_range_sentence(const char* name, py::handle value);

[[noreturn]] void raise_refusal(const Refusal& refusal);

void register_date_error(py::module_& m);

}  // namespace vesk::python
