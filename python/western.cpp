#include "python/western.h"

#include <pybind11/numpy.h>

#include <string>

#include "python/arguments.h"
#include "python/entry.h"
#include "python/parallel.h"
#include "python/refusal.h"
#include "python/threads.h"
#include "vesk/vesk.h"

namespace vesk::python {

namespace {

// "gb", or a key of the western calendar ("western/gb"), read by the
// library's parser with its letter case.
Variant read_region(py::handle region) {
    if (!py::isinstance<py::str>(region)) throw py::type_error("region must be a str such as 'gb'");
    const std::string_view text = utf8_of(region);
    const std::string key =
        text.find('/') != std::string_view::npos
            ? std::string(text)
            : std::string(calendar_key(Calendar::western)) + "/" + std::string(text);
    Variant v{};
    if (!parse_variant_key(key, v) || v.calendar != Calendar::western)
        throw py::value_error("unknown region " + py::repr(region).cast<std::string>() +
                              " (vesk.variants('western') lists them)");
    return v;
}

// The dates of a column of days: a dict of arrays, masked where refused.
py::dict western_dates_of(Variant v, py::handle days, py::handle errors, std::size_t threads) {
    const Inputs inputs = read_columns({{days, "day"}}, read_errors(errors));
    const Column& in = inputs.columns.front();
    const auto column = [&](auto zero) { return py::array_t<decltype(zero)>(in.shape); };
    auto day = column(std::int32_t{}), month = column(std::int32_t{}),
         year = column(std::int32_t{}), historical = column(std::int32_t{});
    auto style = column(std::int8_t{});
    auto status = column(std::int16_t{});
    auto ok = column(bool{});
    std::int32_t *d = day.mutable_data(), *m = month.mutable_data(), *y = year.mutable_data(),
                 *h = historical.mutable_data();
    std::int8_t* st = style.mutable_data();
    std::int16_t* s = status.mutable_data();
    bool* o = ok.mutable_data();
    const std::int16_t* preset = inputs.preset;
    without_interpreter([&] {
        split_work(in.size, threads, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                const bool given = preset == nullptr || preset[i] == 0;
                WesternDateResult r;
                if (given && fits_32_bits(in[i]))
                    r = western_to_date(v.number, static_cast<Day>(in[i]));
                if (!r.ok()) r.value = WesternDate{Date{0, 0, 0}, Style::gregorian, 0};
                d[i] = r.value.date.day;
                m[i] = r.value.date.month;
                y[i] = r.value.date.year;
                h[i] = r.value.historical_year;
                st[i] = static_cast<std::int8_t>(r.value.style);
                s[i] = given ? static_cast<std::int16_t>(r.status) : preset[i];
                o[i] = r.ok();
            }
        });
    });
    py::list styles;
    for (int k = 0; k <= static_cast<int>(Style::gregorian); ++k)
        styles.append(text(style_key(static_cast<Style>(k))));
    return py::module_::import("vesk._columns")
        .attr("western_dict")(day, month, year, historical, style, styles, status, ok,
                              text(variant_key(v)), inputs.index);
}

constexpr Signature<4> WesternDateSig{"western_date", {"region", "day", "errors", "threads"}, 2, 2};

py::object western_date_of(const Arguments<4>& a, py::handle module) {
    const Variant v = read_region(a[0]);
    const py::handle day = a[1];
    if (!is_integer(day))
        return western_dates_of(v, day, a[2], threads_for(given_or(a[3], py::none()), module));
    const std::int64_t n = read_integer(day, "day");
    const WesternDateResult r =
        fits_32_bits(n) ? western_to_date(v.number, static_cast<Day>(n)) : WesternDateResult{};
    if (!r.ok())
        raise_refusal({v, r.status, std::nullopt, std::nullopt,
                       "day " + py::str(day).cast<std::string>() + " lies outside the days " +
                           std::to_string(first_day) + " to " + std::to_string(last_day)});
    const WesternDate& w = r.value;
    py::dict out;
    out["day"] = w.date.day;
    out["month"] = w.date.month;
    out["year"] = w.date.year;
    out["historical_year"] = w.historical_year;
    out["double_dated"] = w.double_dated();
    out["style"] = std::string(style_key(w.style));
    out["variant"] = std::string(variant_key(v));
    return out;
}

py::int_ western_day_of(py::handle region, py::handle day, py::handle month, py::handle year,
                        py::handle count_argument) {
    const Variant v = read_region(region);
    const std::string count = count_argument.is_none() ? "" : py::str(count_argument);
    if (!count_argument.is_none() && count != "january" && count != "historical")
        throw py::value_error("count must be 'january' or 'historical'");
    const auto part = [](py::handle value, const char* name) {
        const std::int64_t n = read_integer(value, name);
        if (!fits_32_bits(n)) throw py::value_error(std::string(name) + " is out of range");
        return static_cast<std::int32_t>(n);
    };
    const Date date{part(day, "day"), part(month, "month"), part(year, "year")};
    // Where the two counts read the year differently the caller must say
    // which it means, as vesk-convert asks.
    if (count.empty() && western_year_is_ambiguous(v.number, date))
        throw py::value_error("the year " + std::to_string(date.year) + " of " +
                              std::to_string(date.day) + "/" + std::to_string(date.month) +
                              " is read differently from 1 January and as " +
                              std::string(variant_name(v)) +
                              " counted it: pass count='january' or count='historical'");
    const DayResult r = western_to_day(
        v.number, date, count == "historical" ? YearCount::historical : YearCount::january);
    if (!r.ok()) {
        std::string sentence;
        western_refusal_message(v.number, r.status, date, sentence);
        if (sentence.empty()) sentence = "no such date in " + std::string(variant_name(v));
        raise_refusal({v, r.status, date, std::nullopt, sentence});
    }
    return py::int_(r.day);
}

constexpr Signature<5> WesternDaySig{
    "western_day", {"region", "day", "month", "year", "count"}, 4, 5};

}  // namespace

void register_western(py::module_& m) {
    add_function<WesternDateSig, &western_date_of>(
        m,
        "western_date(region, day, *, errors='raise', threads=None)\n--\n\n"
        "The date of a day as the region wrote it ('gb', 'se', ... or 'western/gb'):\n"
        "a dict of day, month, year (from 1 January), historical_year (as the region\n"
        "counted it), double_dated, style ('julian', 'swedish', 'gregorian') and\n"
        "variant. For a column of days the same keys hold arrays, masked where a day\n"
        "is refused or missing (style an array of keys, None there), with status and\n"
        "ok; errors= and threads= as for vesk.to_date.\n\n"
        ">>> vesk.western_date('gb', 2360651)['historical_year']\n"
        "1750");
    add_function<WesternDaySig, &spread<&western_day_of, 5>>(
        m,
        "western_day(region, day, month, year, count=None)\n--\n\n"
        "The day of a date written in the region; count='historical' reads the year\n"
        "as the region counted it, count='january' from 1 January. Without count, a\n"
        "date whose year the two counts read differently (1 January to 24 March\n"
        "where the year began on 25 March) raises ValueError. A skipped day raises\n"
        "vesk.DateError.\n\n"
        ">>> vesk.western_day('gb', 10, 2, 1750, count='historical')\n"
        "2360651");
}

}  // namespace vesk::python
