#include "python/parsing.h"

#include <pybind11/numpy.h>

#include <string>
#include <string_view>
#include <vector>

#include "python/arguments.h"
#include "python/columns.h"
#include "python/entry.h"
#include "python/parallel.h"
#include "python/records.h"
#include "python/refusal.h"
#include "python/threads.h"
#include "vesk/parse.h"

namespace vesk::python {

namespace {

// count=: how a plain Western year is read; None leaves an ambiguous one refused.
ParseOptions read_options(py::handle count) {
    ParseOptions options;
    if (count.is_none()) return options;
    const std::string c = PyUnicode_Check(count.ptr()) ? std::string(utf8_of(count)) : "";
    if (c != "january" && c != "historical")
        throw py::value_error("count must be 'january', 'historical' or None");
    options.has_year_count = true;
    options.year_count = c == "historical" ? YearCount::historical : YearCount::january;
    return options;
}

constexpr Signature<6> Parse{
    "parse", {"calendar", "text", "variant", "count", "errors", "threads"}, 2, 4};

py::object parse_one(Variant v, py::handle text, const ParseOptions& options) {
    const ParseResult r = parse_date(v, utf8_of(text), options);
    if (r.status == ParseStatus::out_of_memory) throw std::bad_alloc();
    if (r.status == ParseStatus::unreadable)
        raise_refusal({v, Status::not_representable, std::nullopt, std::nullopt, r.message});
    if (r.status == ParseStatus::no_such_day)
        raise_refusal({r.variant, r.date_status, r.date, std::nullopt, r.message});
    const DateResult d = to_date(r.variant, r.day);
    return py::cast(DateRecord{r.variant, r.day, d.date, d.facts});
}

// A column of texts: None, NaN and NA missing; other non-texts unreadable.
py::object parse_column(Variant v, py::handle texts, const ParseOptions& options, bool raise,
                        std::size_t threads) {
    const py::tuple read = py::module_::import("vesk._inputs").attr("texts")(texts);
    const auto objects = read[0].cast<py::array>();
    const py::array_t<bool> missing = read[1].cast<py::array_t<bool>>();
    const auto n = static_cast<std::size_t>(objects.size());
    auto* items = static_cast<PyObject* const*>(objects.data());
    const bool* absent = missing.data();
    std::vector<std::string_view> views(n);
    std::vector<std::int16_t> preset(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (absent[i])
            preset[i] = MissingStatus;
        else if (PyUnicode_Check(items[i]))
            views[i] = utf8_of(items[i]);
        else
            preset[i] = static_cast<std::int16_t>(Status::not_representable);
    }
    const std::vector<py::ssize_t> shape(objects.shape(), objects.shape() + objects.ndim());
    DayColumns c{v, py::array_t<std::int32_t>(shape), py::array_t<std::int16_t>(shape),
                 py::array_t<bool>(shape), read[2]};
    std::int32_t* day = c.day.mutable_data();
    std::int16_t* status = c.status.mutable_data();
    bool* ok = c.ok.mutable_data();
    std::vector<std::string> reasons(n);
    without_interpreter([&] {
        split_work(n, threads, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                ParseResult r;
                if (preset[i] == 0) r = parse_date(v, views[i], options);
                day[i] = r.ok() ? r.day : 0;
                ok[i] = r.ok();
                status[i] = preset[i] != 0 ? preset[i]
                            : r.status == ParseStatus::no_such_day
                                ? static_cast<std::int16_t>(r.date_status)
                            : r.ok() ? std::int16_t{0}
                                     : static_cast<std::int16_t>(Status::not_representable);
                if (!r.ok()) reasons[i] = std::move(r.message);
            }
        });
    });
    // The first row without a day raises, whichever way it lacks one.
    if (raise)
        for (std::size_t i = 0; i < n; ++i)
            if (preset[i] != 0 || status[i] == static_cast<std::int16_t>(Status::not_representable))
                py::module_::import("vesk._inputs")
                    .attr("refuse_text")(texts, i, preset[i] == MissingStatus, text(reasons[i]));
    return py::cast(std::move(c));
}

py::object parse_of(const Arguments<6>& a, py::handle module) {
    const Variant v = read_variant(a[0], given_or(a[2], py::none()));
    const ParseOptions options = read_options(given_or(a[3], py::none()));
    if (PyUnicode_Check(a[1].ptr())) return parse_one(v, a[1], options);
    return parse_column(v, a[1], options, read_errors(a[4]),
                        threads_for(given_or(a[5], py::none()), module));
}

}  // namespace

void register_parsing(py::module_& m) {
    add_function<Parse, &parse_of>(
        m,
        "parse(calendar, text, variant=None, count=None, *, errors='raise', threads=None)\n"
        "--\n\n"
        "The day a written date names, read as vesk-convert reads it: '23 Tebeth 5760',\n"
        "'15 March 44 BC', '2000-01-01', '10 February 1750/51' ('western/gb').\n\n"
        "For a str: a vesk.Date (in the variant the text's era words name, if they\n"
        "name another); a text that is no date, or is read two ways, raises\n"
        "vesk.DateError with the reader's reason; a date that names no day raises it\n"
        "with the conversion's status. count ('january' or 'historical') says how a\n"
        "plain Western year is read; without it an ambiguous one is refused.\n"
        "For a column of texts (list, numpy array, pandas Series): a vesk.DayColumns\n"
        "of the days, masked where refused; an unreadable or missing text raises\n"
        "ValueError naming its row, or with errors='coerce' gives the status\n"
        "NOT_REPRESENTABLE or MISSING.\n\n"
        ">>> vesk.parse('hebrew', '23 Tebeth 5760').day_number\n"
        "2451545");
}

}  // namespace vesk::python
