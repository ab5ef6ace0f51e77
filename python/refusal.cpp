#include "python/refusal.h"

#include "python/arguments.h"

namespace vesk::python {

namespace {

constexpr const char* DateErrorDoc =
    "A date or day that the calendar refuses.\n\n"
    "A ValueError whose message is the sentence the program shows for the refusal\n"
    "(\"The month Shebat has only 30 days.\"). Attributes:\n\n"
    "status      the reason, a vesk.Status (vesk.Status.NOT_LEAP_YEAR ...)\n"
    "variant     the variant key of the calendar (\"islamic/civil-15\")\n"
    "date        (day, month, year) refused, or the last date a jump reached; or None\n"
    "day_number  the day refused, or the last day a jump reached; or None\n";

}  // namespace

std::string date_sentence(Variant v, Status s, Date date) {
    std::string sentence;
    if (refusal_message(v, s, date, sentence) && !sentence.empty()) return sentence;
    const std::string calendar(calendar_name(v.calendar));
    switch (s) {
        case Status::not_representable:
            if (v.calendar != Calendar::day_number &&
                (date.month < 1 || date.month > month_positions(v.calendar)))
                return "The " + calendar + " calendar has no month " + std::to_string(date.month) +
                       "; its months are 1 to " + std::to_string(month_positions(v.calendar)) + ".";
            if (date.day < 1) return "The day of the month must be 1 or more.";
            return "The " + calendar + " calendar cannot reach this date.";
        case Status::no_such_day_earlier:
            return "The month before has no day " + std::to_string(date.day) + ".";
        case Status::skipped_day:
            return "This day was skipped at the reform of the calendar.";
        default:
            return "This date is refused (" + std::string(status_key(s)) + ").";
    }
}

std::string jump_sentence(Variant v, Unit unit, int sign, Status s, Date date) {
    if (s != Status::not_representable) return date_sentence(v, s, date);
    // A month step forward fails where the next month lacks the day; every
    // other step that fails this way has left the range.
    if (unit == Unit::month && sign > 0 && v.calendar != Calendar::day_number)
        return "The month after has no day " + std::to_string(date.day) + ".";
    return "The jump leaves the days " + std::to_string(first_day) + " to " +
           std::to_string(last_day) + ".";
}

std::string day_sentence(Variant v, std::int64_t day, const std::string& written) {
    if (day < first_day || day > last_day)
        return "Day " + written + " is outside the days " + std::to_string(first_day) + " to " +
               std::to_string(last_day) + ".";
    return "The " + std::string(calendar_name(v.calendar)) + " calendar does not reach day " +
           written + ".";
}

std::string out_of_range_sentence(const char* name, py::handle value) {
    return "The " + std::string(name) + " " + std::string(py::str(value)) +
           " is beyond the range of the calendars.";
}

void raise_refusal(const Refusal& refusal) {
    const py::module_ vesk = py::module_::import("vesk._vesk");
    const py::object type = vesk.attr("DateError");
    py::object error = type(text(refusal.sentence));
    error.attr("status") = vesk.attr("Status")(static_cast<int>(refusal.status));
    error.attr("variant") = text(variant_key(refusal.variant));
    if (refusal.date)
        error.attr("date") =
            py::make_tuple(refusal.date->day, refusal.date->month, refusal.date->year);
    if (refusal.day_number) error.attr("day_number") = *refusal.day_number;
    PyErr_SetObject(type.ptr(), error.ptr());
    throw py::error_already_set();
}

void register_date_error(py::module_& m) {
    PyObject* type =
        PyErr_NewExceptionWithDoc("vesk.DateError", DateErrorDoc, PyExc_ValueError, nullptr);
    if (type == nullptr) throw py::error_already_set();
    py::object error = py::reinterpret_steal<py::object>(type);
    for (const char* name : {"status", "variant", "date", "day_number"})
        error.attr(name) = py::none();
    m.add_object("DateError", error);
}

}  // namespace vesk::python
