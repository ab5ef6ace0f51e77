// Dates as records give them: vesk.DateRange, the GEDCOM grammar, and
// partial, qualified and ranged dates, one at a time or as columns.
#include "python/gedcom.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <vector>

#include "python/arguments.h"
#include "python/refusal.h"
#include "vesk/records.h"

namespace vesk::python {

namespace {

constexpr std::string_view KindKeys[] = {
    "exact",   "partial", "approximate", "calculated", "estimated",   "before", "after",
    "between", "from_to", "from",        "to",         "interpreted", "phrase"};

std::string_view kindKey(DateKind k) {
    const auto i = static_cast<std::size_t>(k);
    return i < std::size(KindKeys) ? KindKeys[i] : std::string_view{};
}

// The Python value: what a caller needs of a DateRange, by value.
struct PyRange {
    std::string kind;
    std::optional<Day> first;  // None on an open side, and for a phrase
    std::optional<Day> last;
    std::string calendar;  // the variant key the date was written in
    std::optional<std::string> phrase;
    std::string precision;

    std::string repr() const {
        auto opt = [](const std::optional<Day>& d) {
            return d ? std::to_string(*d) : std::string("None");
        };
        std::string s = "vesk.DateRange(kind='" + kind + "', first=" + opt(first) +
                        ", last=" + opt(last) + ", calendar='" + calendar + "'";
        if (phrase) s += ", phrase=" + std::string(py::repr(py::str(*phrase)));
        return s + ")";
    }
    bool operator==(const PyRange&) const = default;
};

const char* precisionKey(Precision p) {
    switch (p) {
        case Precision::day:
            return "day";
        case Precision::month:
            return "month";
        case Precision::year:
            return "year";
    }
    return "";
}

PyRange toPython(const DateRange& r) {
    PyRange p;
    p.kind = std::string(kindKey(r.kind));
    if (r.ok()) {
        if (!r.open_start) p.first = r.first;
        if (!r.open_end) p.last = r.last;
        p.calendar = std::string(variant_key(r.variant));
        p.precision = precisionKey(r.start.precision);
    }
    if (!r.phrase.empty() || r.kind == DateKind::phrase) p.phrase = r.phrase;
    return p;
}

[[noreturn]] void refuse(Variant v, const DateRange& r) {
    Refusal refusal;
    refusal.variant = v;
    refusal.status = r.status;
    refusal.sentence = r.message.empty() ? std::string("The date names no day.") : r.message;
    raise_refusal(refusal);
}

bool isTextColumn(py::handle value) {
    return !py::isinstance<py::str>(value) && !py::isinstance<py::bytes>(value) &&
           py::isinstance<py::sequence>(value);
}

template <typename Read>
py::object readAll(py::handle texts, Read read) {
    const py::module_ np = py::module_::import("numpy");
    const py::object items = np.attr("asarray")(texts, py::arg("dtype") = "object");
    const py::object flat = items.attr("ravel")();
    const auto n = static_cast<std::size_t>(py::len(flat));
    py::array_t<std::int32_t> first(static_cast<py::ssize_t>(n)), last(static_cast<py::ssize_t>(n));
    py::array_t<bool> firstMask(static_cast<py::ssize_t>(n)), lastMask(static_cast<py::ssize_t>(n)),
        ok(static_cast<py::ssize_t>(n));
    py::array_t<std::int16_t> status(static_cast<py::ssize_t>(n));
    py::list kinds, messages;
    auto f = first.mutable_unchecked<1>();
    auto l = last.mutable_unchecked<1>();
    auto fm = firstMask.mutable_unchecked<1>();
    auto lm = lastMask.mutable_unchecked<1>();
    auto o = ok.mutable_unchecked<1>();
    auto s = status.mutable_unchecked<1>();
    for (std::size_t i = 0; i < n; ++i) {
        const py::object item = flat[py::int_(i)];
        DateRange r;
        if (py::isinstance<py::str>(item)) {
            r = read(utf8_of(item));
        } else {
            r.message = item.is_none() ? "missing" : "not a str";
        }
        const auto k = static_cast<py::ssize_t>(i);
        o(k) = r.ok();
        s(k) = static_cast<std::int16_t>(r.status);
        f(k) = r.ok() && !r.open_start ? r.first : 0;
        l(k) = r.ok() && !r.open_end ? r.last : 0;
        fm(k) = !r.ok() || r.open_start;
        lm(k) = !r.ok() || r.open_end;
        kinds.append(r.ok() || r.kind == DateKind::phrase ? py::object(text(kindKey(r.kind)))
                                                          : py::none());
        messages.append(r.ok() ? py::object(py::none()) : py::object(text(r.message)));
    }
    const py::object ma = np.attr("ma");
    const py::object shape = items.attr("shape");
    py::dict out;
    out["first"] =
        ma.attr("masked_array")(first, py::arg("mask") = firstMask).attr("reshape")(shape);
    out["last"] = ma.attr("masked_array")(last, py::arg("mask") = lastMask).attr("reshape")(shape);
    out["ok"] = ok.attr("reshape")(shape);
    out["status"] = status.attr("reshape")(shape);
    out["kind"] = np.attr("array")(kinds, py::arg("dtype") = "object").attr("reshape")(shape);
    out["message"] = np.attr("array")(messages, py::arg("dtype") = "object").attr("reshape")(shape);
    return out;
}

GedcomVersion readVersion(const std::string& v) {
    if (v == "5.5.1") return GedcomVersion::v551;
    if (v == "7.0" || v == "7") return GedcomVersion::v70;
    throw py::value_error("version must be '5.5.1' or '7.0', not " +
                          std::string(py::repr(py::str(v))));
}

py::object readGedcom(py::handle text) {
    if (isTextColumn(text))
        return readAll(text, [](std::string_view t) { return read_gedcom_date(t); });
    if (!py::isinstance<py::str>(text))
        throw py::type_error("read_gedcom() takes a str or a column of str");
    const DateRange r = read_gedcom_date(utf8_of(text));
    if (!r.ok() && r.kind != DateKind::phrase) refuse(Variant{}, r);
    return py::cast(toPython(r));
}

py::object readDateRange(py::handle calendar, py::handle text, py::handle variant,
                         py::handle yearStart) {
    const Variant v = read_variant(calendar, variant);
    ParseOptions o;
    if (!yearStart.is_none()) {
        const std::string y = py::cast<std::string>(yearStart);
        if (y != "legal" && y != "january")
            throw py::value_error("year_start must be 'legal' or 'january'");
        o.has_year_count = true;
        o.year_count = y == "legal" ? YearCount::historical : YearCount::january;
    }
    if (isTextColumn(text))
        return readAll(text, [&](std::string_view t) { return read_record_date(v, t, o); });
    if (!py::isinstance<py::str>(text))
        throw py::type_error("read_date_range() takes a str or a column of str");
    const DateRange r = read_record_date(v, utf8_of(text), o);
    if (!r.ok()) refuse(v, r);
    return py::cast(toPython(r));
}

}  // namespace

void register_gedcom(py::module_& m) {
    py::class_<PyRange>(m, "DateRange", R"(The days a date as records give it can name.

kind: 'exact', 'partial' (a year or month alone), 'approximate', 'calculated',
'estimated', 'before', 'after', 'between', 'from_to', 'from', 'to',
'interpreted' or 'phrase'; first and last: the earliest and latest day (None
on an open side: before, after, from, to; and for a phrase); calendar: the
variant key the date was written in; phrase: the text in parentheses of a
GEDCOM INT date or phrase; precision: 'day', 'month' or 'year'.)")
        .def_readonly("kind", &PyRange::kind)
        .def_readonly("first", &PyRange::first)
        .def_readonly("last", &PyRange::last)
        .def_readonly("calendar", &PyRange::calendar)
        .def_readonly("phrase", &PyRange::phrase)
        .def_readonly("precision", &PyRange::precision)
        .def("__repr__", &PyRange::repr)
        .def("__eq__", [](const PyRange& a, const PyRange& b) { return a == b; })
        .def("__hash__", [](const PyRange& r) { return py::hash(py::str(r.repr())); })
        .def(py::pickle(
            [](const PyRange& r) {
                return py::make_tuple(r.kind, r.first, r.last, r.calendar, r.phrase, r.precision);
            },
            [](const py::tuple& t) {
                if (t.size() != 6) throw std::runtime_error("not a pickled vesk.DateRange");
                return PyRange{t[0].cast<std::string>(),
                               t[1].cast<std::optional<Day>>(),
                               t[2].cast<std::optional<Day>>(),
                               t[3].cast<std::string>(),
                               t[4].cast<std::optional<std::string>>(),
                               t[5].cast<std::string>()};
            }));

    m.def("read_gedcom", &readGedcom, py::arg("text"),
          R"(read_gedcom(text)
--

A GEDCOM DATE value (5.5.1 or 7.0): '@#DJULIAN@ 15 MAR 44 B.C.', 'ABT 1750',
'BET 1750 AND 1752', 'HEBREW 1 TSH 5784'. A refused value raises
vesk.DateError with the sentence that says what to write. A list or array of
str gives columns: first and last (numpy masked arrays, masked where refused
or open), ok, status, kind and message (None where there is none).)");
    m.def("read_date_range", &readDateRange, py::arg("calendar"), py::arg("text"),
          py::arg("variant") = py::none(), py::arg("year_start") = py::none(),
          R"(read_date_range(calendar, text, variant=None, year_start=None)
--

A date as records write it in calendar: '1750', 'March 1750', 'c. 1200',
'1750?', 'before 12 March 1750', 'between 1750 and 1752', '1750-1752', or a
date as vesk-convert reads it. year_start ('legal' or 'january') says which
count a Western year follows. Columns as read_gedcom.)");
    m.def(
        "gedcom_date",
        [](py::handle calendar, py::handle day, py::handle variant, const std::string& version) {
            const Variant v = read_variant(calendar, variant);
            const std::int64_t d = read_integer(day, "day");
            if (!gedcom_writes(v))
                throw py::value_error("GEDCOM has no calendar for " + std::string(variant_key(v)));
            const std::string s =
                fits_32_bits(d) ? gedcom_date(v, static_cast<Day>(d), readVersion(version)) : "";
            if (s.empty()) throw py::value_error("the day cannot be written in that calendar");
            return text(s);
        },
        py::arg("calendar"), py::arg("day"), py::arg("variant") = py::none(),
        py::arg("version") = "5.5.1",
        R"(gedcom_date(calendar, day, variant=None, version='5.5.1')
--

The day as a GEDCOM date of calendar: gregorian, julian, hebrew, french or
western/REGION ('@#DJULIAN@ 11 FEB 1731/32').)");
}

}  // namespace vesk::python
