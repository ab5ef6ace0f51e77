#include "python/feasts.h"

#include <pybind11/numpy.h>

#include <functional>
#include <string>

#include "python/arguments.h"
#include "vesk/computus.h"
#include "vesk/feasts.h"
#include "vesk/holy_days.h"
#include "vesk/roman.h"
#include "vesk/vesk.h"

namespace vesk::python {

namespace {

// A reckoning: 'julian', 'gregorian' or a Western region ('western/gb').
struct Reckoner {
    Reckoning reckoning = Reckoning::julian;
    int region = 0;
};

Reckoner read_reckoning(py::handle value) {
    if (!py::isinstance<py::str>(value))
        throw py::type_error("reckoning must be a str: 'julian', 'gregorian' or 'western/REGION'");
    const std::string_view text = utf8_of(value);
    Variant v;
    if (parse_variant_key(text, v)) {
        if (v.calendar == Calendar::julian && v.number == 1) return {Reckoning::julian, 0};
        if (v.calendar == Calendar::gregorian) return {Reckoning::gregorian, 0};
        if (v.calendar == Calendar::western) return {Reckoning::julian, v.number};
    }
    throw py::value_error("unknown reckoning " + py::repr(value).cast<std::string>() +
                          " ('julian', 'gregorian' or 'western/REGION')");
}

std::string outside(std::int64_t year) {
    return "the feasts of the year " + std::to_string(year) + " lie outside the days " +
           std::to_string(first_day) + " to " + std::to_string(last_day);
}

// f of each year: an int for an integer, an int64 array of the same shape for
// an array, -1 where f has no day. A scalar without a day raises ValueError.
py::object by_year(py::handle years, const std::function<DayResult(std::int32_t)>& f) {
    if (is_integer(years)) {
        const std::int64_t y = read_integer(years, "year");
        const DayResult r = fits_32_bits(y) ? f(static_cast<std::int32_t>(y)) : DayResult{};
        if (!r.ok()) throw py::value_error(outside(y));
        return py::int_(r.day);
    }
    std::vector<Column> columns = read_columns({{years, "year"}});
    const Column& c = columns[0];
    py::array_t<std::int64_t> out(c.shape);
    std::int64_t* p = out.mutable_data();
    for (std::size_t i = 0; i < c.size; ++i) {
        const std::int64_t y = c[i];
        const DayResult r = fits_32_bits(y) ? f(static_cast<std::int32_t>(y)) : DayResult{};
        p[i] = r.ok() ? r.day : -1;
    }
    return out;
}

Movable read_movable(py::handle name) {
    if (!py::isinstance<py::str>(name)) throw py::type_error("feast must be a str");
    Movable m;
    if (!parse_movable(utf8_of(name), m))
        throw py::value_error("unknown movable feast " + py::repr(name).cast<std::string>());
    return m;
}

template <typename E>
E read_holy_day(py::handle name, int count, std::string_view (*key)(E), const char* what) {
    if (!py::isinstance<py::str>(name)) throw py::type_error(std::string(what) + " must be a str");
    const std::string_view text = utf8_of(name);
    for (int i = 0; i < count; ++i) {
        const auto h = static_cast<E>(i);
        std::string k(key(h));
        std::string underscored = k;
        for (char& c : underscored)
            if (c == '-') c = '_';
        if (text == k || text == underscored) return h;
    }
    throw py::value_error("unknown " + std::string(what) + " " +
                          py::repr(name).cast<std::string>());
}

py::object easter_of(py::handle year, py::handle reckoning) {
    const Reckoner r = read_reckoning(reckoning);
    return by_year(year, [r](std::int32_t y) {
        return r.region ? western_easter(r.region, y) : easter(r.reckoning, y);
    });
}

py::object movable_of(py::handle feast, py::handle year, py::handle reckoning) {
    const Movable m = read_movable(feast);
    const Reckoner r = read_reckoning(reckoning);
    return by_year(year, [r, m](std::int32_t y) {
        return r.region ? western_movable_feast(r.region, y, m) : movable_feast(r.reckoning, y, m);
    });
}

py::dict feast_year_of(py::handle year, py::handle reckoning) {
    const Reckoner r = read_reckoning(reckoning);
    const std::int64_t y = read_integer(year, "year");
    const FeastYear t = !fits_32_bits(y) ? FeastYear{}
                        : r.region ? western_feast_year(r.region, static_cast<std::int32_t>(y))
                                   : feast_year(r.reckoning, static_cast<std::int32_t>(y));
    if (!t.ok()) throw py::value_error(outside(y));
    py::dict out;
    out["year"] = t.year;
    out["reckoning"] = text(reckoning_key(t.reckoning));
    for (int i = 0; i < movable_count; ++i) {
        std::string key(movable_key(static_cast<Movable>(i)));
        for (char& c : key)
            if (c == '-') c = '_';
        out[py::str(key)] = t.days[i];
    }
    out["sundays_after_epiphany"] = t.sundays_after_epiphany;
    out["sundays_after_trinity"] = t.sundays_after_trinity;
    return out;
}

py::dict figures_dict(const ComputusFigures& f) {
    py::dict out;
    out["year"] = f.year;
    out["golden_number"] = f.golden_number;
    out["julian_epact"] = f.julian_epact;
    out["gregorian_epact"] = f.gregorian_epact;
    out["solar_cycle"] = f.solar_cycle;
    out["julian_letters"] =
        std::string(f.julian_letters, f.julian_letters[0] == f.julian_letters[1] ? 1 : 2);
    out["gregorian_letters"] =
        std::string(f.gregorian_letters, f.gregorian_letters[0] == f.gregorian_letters[1] ? 1 : 2);
    out["concurrent"] = f.concurrent;
    out["indiction"] = f.indiction;
    out["auc"] = f.auc;
    out["olympiad"] = f.olympiad;
    out["olympiad_year"] = f.olympiad_year;
    return out;
}

py::object computus_of(py::handle year) {
    if (is_integer(year)) {
        const std::int64_t y = read_integer(year, "year");
        if (!fits_32_bits(y)) throw py::value_error("year is out of range");
        return figures_dict(computus(static_cast<std::int32_t>(y)));
    }
    std::vector<Column> columns = read_columns({{year, "year"}});
    const Column& c = columns[0];
    const char* names[] = {
        "golden_number", "julian_epact", "gregorian_epact", "solar_cycle", "concurrent",
        "indiction",     "auc"};
    std::vector<py::array_t<std::int64_t>> arrays;
    for (std::size_t k = 0; k < std::size(names); ++k)
        arrays.emplace_back(c.shape);
    for (std::size_t i = 0; i < c.size; ++i) {
        if (!fits_32_bits(c[i])) throw py::value_error("year is out of range");
        const ComputusFigures f = computus(static_cast<std::int32_t>(c[i]));
        const std::int64_t values[] = {
            f.golden_number, f.julian_epact, f.gregorian_epact, f.solar_cycle, f.concurrent,
            f.indiction,     f.auc};
        for (std::size_t k = 0; k < std::size(names); ++k)
            arrays[k].mutable_data()[i] = values[k];
    }
    py::dict out;
    for (std::size_t k = 0; k < std::size(names); ++k)
        out[names[k]] = arrays[k];
    return out;
}

Date date_in(const Reckoner& r, Day day, bool& gregorianDay) {
    if (r.region) {
        const WesternDateResult d = western_to_date(r.region, day);
        if (!d.ok()) throw py::value_error("day is outside the range");
        gregorianDay = day > western_reform(r.region).last_julian_day;
        return d.value.date;
    }
    gregorianDay = r.reckoning == Reckoning::gregorian;
    const DateResult d =
        to_date(gregorianDay ? Variant{Calendar::gregorian, 1} : Variant{Calendar::julian, 1}, day);
    if (!d.ok()) throw py::value_error("day is outside the range");
    return d.date;
}

Day read_day(py::handle day) {
    const std::int64_t n = read_integer(day, "day");
    if (n < first_day || n > last_day)
        throw py::value_error("day " + std::to_string(n) + " lies outside the days " +
                              std::to_string(first_day) + " to " + std::to_string(last_day));
    return static_cast<Day>(n);
}

py::str roman_of(py::handle day, py::handle reckoning) {
    const Reckoner r = read_reckoning(reckoning);
    bool gregorianDay = false;
    const Date d = date_in(r, read_day(day), gregorianDay);
    const bool leap = is_leap_year(
        gregorianDay ? Variant{Calendar::gregorian, 1} : Variant{Calendar::julian, 1}, d.year);
    RomanDate roman;
    std::string out;
    if (!roman_date(d.month, d.day, leap, roman) || !roman_text(roman, out))
        throw py::value_error("no Roman date");
    return text(out);
}

py::tuple roman_parts(py::handle textArg) {
    if (!py::isinstance<py::str>(textArg)) throw py::type_error("text must be a str");
    RomanDate r;
    std::string_view rest;
    if (!parse_roman_date(utf8_of(textArg), r, rest))
        throw py::value_error("not a Roman date: " + py::repr(textArg).cast<std::string>());
    const char* marks[] = {"kalends", "nones", "ides"};
    return py::make_tuple(marks[static_cast<int>(r.mark)], r.count, r.month, r.bissextile,
                          text(rest));
}

py::int_ expression_day(py::handle expression, py::handle reckoning) {
    const Reckoner r = read_reckoning(reckoning);
    if (!py::isinstance<py::str>(expression)) throw py::type_error("expression must be a str");
    FeastExpression e;
    if (!parse_feast_expression(utf8_of(expression), e))
        throw py::value_error("not a feast expression: " +
                              py::repr(expression).cast<std::string>());
    const DayResult d =
        r.region ? western_feast_expression_day(e, r.region) : feast_expression_day(e, r.reckoning);
    if (!d.ok()) throw py::value_error("the day lies outside the range");
    return py::int_(d.day);
}

py::dict feast_ref(FeastRef f, Day day) {
    py::dict out;
    out["name"] = text(feast_name(f, false));
    out["latin"] = text(feast_name(f, true));
    out["day"] = day;
    return out;
}

py::dict day_feasts_of(py::handle dayArg, py::handle reckoning) {
    const Reckoner r = read_reckoning(reckoning);
    const Day day = read_day(dayArg);
    const DayFeasts f = r.region ? western_day_feasts(r.region, day) : day_feasts(r.reckoning, day);
    if (!f.ok()) throw py::value_error("no feasts around that day within the range");
    py::dict out;
    py::list on;
    for (int i = 0; i < f.on_count; ++i)
        on.append(feast_ref(f.on[i], day));
    out["on"] = on;
    std::string sunday;
    out["sunday"] =
        sunday_name_text(f.sunday, false, sunday) ? py::object(text(sunday)) : py::none();
    out["sunday_latin"] =
        sunday_name_text(f.sunday, true, sunday) ? py::object(text(sunday)) : py::none();
    out["previous"] = feast_ref(f.previous, f.previous_day);
    out["next"] = feast_ref(f.next, f.next_day);
    std::string lines;
    day_feasts_text(f, day, lines);
    py::list expressions;
    std::size_t start = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != '\n') continue;
        expressions.append(text(std::string_view(lines).substr(start, i - start)));
        start = i + 1;
    }
    out["expressions"] = expressions;
    return out;
}

py::list fixed_feasts_list(py::handle name) {
    int only = -1;
    if (!name.is_none()) {
        if (!py::isinstance<py::str>(name)) throw py::type_error("name must be a str or None");
        only = find_fixed_feast(utf8_of(name));
        if (only < 0) throw py::value_error("unknown feast " + py::repr(name).cast<std::string>());
    }
    py::list out;
    for (int i = 0; i < fixed_feast_count(); ++i) {
        if (only >= 0 && i != only) continue;
        const FixedFeast f = fixed_feast(i);
        py::dict d;
        d["key"] = text(f.key);
        d["name"] = text(f.name);
        d["latin"] = text(f.latin);
        d["month"] = f.month;
        d["day"] = f.day;
        d["quarter_day"] = f.quarter_day;
        d["source"] = text(f.source);
        out.append(d);
    }
    return out;
}

py::object hebrew_of(py::handle name, py::handle year) {
    const HebrewHolyDay h = read_holy_day<HebrewHolyDay>(name, hebrew_holy_day_count,
                                                         &hebrew_holy_day_key, "Hebrew holy day");
    return by_year(year, [h](std::int32_t y) { return hebrew_holy_day(y, h); });
}

py::object islamic_of(py::handle name, py::handle year, py::handle variant) {
    const IslamicHolyDay h = read_holy_day<IslamicHolyDay>(
        name, islamic_holy_day_count, &islamic_holy_day_key, "Islamic holy day");
    const Variant v = read_variant(py::str("islamic"), variant);
    return by_year(year, [h, v](std::int32_t y) { return islamic_holy_day(v.number, y, h); });
}

py::object coptic_of(py::handle name, py::handle year) {
    const CopticHolyDay h = read_holy_day<CopticHolyDay>(name, coptic_holy_day_count,
                                                         &coptic_holy_day_key, "Coptic holy day");
    return by_year(year, [h](std::int32_t y) { return coptic_holy_day(y, h); });
}

py::object ethiopian_of(py::handle name, py::handle year) {
    const CopticHolyDay h = read_holy_day<CopticHolyDay>(
        name, coptic_holy_day_count, &coptic_holy_day_key, "Ethiopian holy day");
    return by_year(year, [h](std::int32_t y) { return ethiopian_holy_day(y, h); });
}

}  // namespace

void register_feasts(py::module_& m) {
    const py::str gregorian("gregorian"), julian("julian");
    m.def("easter", &easter_of, py::arg("year"), py::arg("reckoning") = gregorian,
          "easter(year, reckoning='gregorian')\n--\n\n"
          "The day of Easter Sunday of a year by a reckoning: 'julian' (the Dionysian\n"
          "tables, kept by the Orthodox churches), 'gregorian', or 'western/REGION'\n"
          "(the one in force there that year). An array of years gives an int64 array,\n"
          "-1 where Easter lies outside the range; an integer raises ValueError there.");
    m.def("movable_feast", &movable_of, py::arg("feast"), py::arg("year"),
          py::arg("reckoning") = gregorian,
          "movable_feast(feast, year, reckoning='gregorian')\n--\n\n"
          "The day of a movable feast ('ash-wednesday', 'Whitsunday', 'Dominica\n"
          "Laetare', ...) of a year; arrays of years as for easter().");
    m.def("feast_year", &feast_year_of, py::arg("year"), py::arg("reckoning") = gregorian,
          "feast_year(year, reckoning='gregorian')\n--\n\n"
          "The year's table: a dict of the day of every movable feast by key\n"
          "('septuagesima' .. 'advent_sunday') and the counts of Sundays after\n"
          "Epiphany and after Trinity.");
    m.def("computus", &computus_of, py::arg("year"),
          "computus(year)\n--\n\n"
          "The computus figures of a year: golden number, Julian and Gregorian epacts,\n"
          "solar cycle, dominical letters, concurrent, indiction (from 1 January), year\n"
          "of Rome and Olympiad. An array of years gives a dict of int64 arrays of the\n"
          "numeric figures.");
    m.def(
        "indiction",
        [](py::handle day, const std::string& style) -> py::object {
            const IndictionStyle styles[] = {IndictionStyle::greek, IndictionStyle::bede,
                                             IndictionStyle::roman, IndictionStyle::january};
            for (IndictionStyle s : styles) {
                if (indiction_style_key(s) != style) continue;
                if (is_integer(day)) return py::int_(indiction(read_day(day), s));
                std::vector<Column> columns = read_columns({{day, "day"}});
                const Column& c = columns[0];
                py::array_t<std::int64_t> out(c.shape);
                // 0 for a day outside the range.
                for (std::size_t i = 0; i < c.size; ++i)
                    out.mutable_data()[i] =
                        fits_32_bits(c[i]) ? indiction(static_cast<Day>(c[i]), s) : 0;
                return out;
            }
            throw py::value_error("style must be 'greek', 'bede', 'roman' or 'january'");
        },
        py::arg("day"), py::arg("style") = "january",
        "indiction(day, style='january')\n--\n\n"
        "The indiction of a day, changing on 1 September ('greek'), 24 September\n"
        "('bede'), 25 December ('roman') or 1 January ('january'). An array of days\n"
        "gives an int64 array, 0 where a day lies outside the range.");
    m.def("roman_date", &roman_of, py::arg("day"), py::arg("reckoning") = julian,
          "roman_date(day, reckoning='julian')\n--\n\n"
          "The Roman date of a day: 'a.d. III Kal. Sept.', 'prid. Id. Mart.'.");
    m.def("parse_roman_date", &roman_parts, py::arg("text"),
          "parse_roman_date(text)\n--\n\n"
          "Reads a Roman date: (mark, count, month, bissextile, rest), mark 'kalends',\n"
          "'nones' or 'ides', count 1 on the day, 2 the day before; rest is the text\n"
          "after the month (a year).");
    m.def("feast_day", &expression_day, py::arg("expression"), py::arg("reckoning") = julian,
          "feast_day(expression, reckoning='julian')\n--\n\n"
          "The day of 'Easter 1352', 'the Monday after Michaelmas 1352', 'the eve of St\n"
          "John the Baptist 1400', 'the third Sunday after Easter 1352'. The Sunday\n"
          "after a feast that is a Sunday is a week later.");
    m.def("day_feasts", &day_feasts_of, py::arg("day"), py::arg("reckoning") = julian,
          "day_feasts(day, reckoning='julian')\n--\n\n"
          "What a handbook gives for a day: its feasts ('on'), its Sunday name, the\n"
          "nearest feasts before and after, and its expressions.");
    m.def("fixed_feasts", &fixed_feasts_list, py::arg("name") = py::none(),
          "fixed_feasts(name=None)\n--\n\n"
          "The table of fixed feasts: key, name, latin, month, day, quarter_day, source;\n"
          "with a name ('Michaelmas', 'St Michael', 'festum sancti Michaelis'), its entry\n"
          "alone.");
    m.def("hebrew_holy_day", &hebrew_of, py::arg("name"), py::arg("year"),
          "hebrew_holy_day(name, year)\n--\n\n"
          "The day of a Hebrew holy day ('rosh-hashanah', 'pesach', 'tisha-bav', ...) of\n"
          "a year Anno Mundi, the fasts moved off the Sabbath; arrays as for easter().");
    m.def("islamic_holy_day", &islamic_of, py::arg("name"), py::arg("year"),
          py::arg("variant") = py::none(),
          "islamic_holy_day(name, year, variant=None)\n--\n\n"
          "The day of an Islamic holy day ('ramadan', 'eid-al-fitr', ...) of a year of\n"
          "the Hijra in a tabular variant; the days observed can differ by a day or two.");
    m.def("coptic_holy_day", &coptic_of, py::arg("name"), py::arg("year"),
          "coptic_holy_day(name, year)\n--\n\n"
          "The day of a Coptic holy day ('nayrouz', 'christmas', 'epiphany', 'easter')\n"
          "of a year of the Martyrs (the Ethiopian year is 276 more).");
    m.def("ethiopian_holy_day", &ethiopian_of, py::arg("name"), py::arg("year"),
          "ethiopian_holy_day(name, year)\n--\n\n"
          "The day of an Ethiopian holy day of a year of the Amete Mihret era: the\n"
          "Coptic days in the Ethiopian calendar ('nayrouz' is Enkutatash, 'christmas'\n"
          "Genna, 'epiphany' Timkat, 'easter' Fasika).");
}

}  // namespace vesk::python
