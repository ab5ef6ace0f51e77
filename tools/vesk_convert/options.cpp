#include "tools/vesk_convert/options.h"

#include <algorithm>
#include <array>

#include "parse/input_parse.h"
#include "parse/name_lookup.h"
#include "parse/western_words.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

// A whole decimal number from 1 to limit, or 0.
std::int32_t positiveNumber(std::string_view text, std::int32_t limit) {
    if (text.empty() || text.size() > 9) return 0;
    std::int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= limit ? value : 0;
}

// "-43-03-15" and "-5" are inputs, not options; so is "-", standard input.
bool looksLikeOption(std::string_view arg) {
    return arg.size() >= 2 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

ParsedOptions fail(std::string message) {
    ParsedOptions result;
    result.error = std::move(message);
    return result;
}

std::size_t index(Calendar c) {
    return static_cast<std::size_t>(c);
}

// "western" alone says nothing of the reform: its region must be named.
ParsedOptions regionMissing(std::string_view option) {
    return fail(std::string(option) +
                ": the western calendar needs its region, as western/gb (regions: " +
                regionKeyList() + ")");
}

// Like every other option given twice: which of the two was meant is not
// for the converter to guess.
ParsedOptions variantTwice(Calendar c) {
    return fail("option --variant given twice for the " + std::string(calendar_name(c)) +
                " calendar");
}

}  // namespace

std::string templateError(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (i + 1 == text.size()) return "a template may not end in a lone %";
        if (const std::size_t end = feastTemplateFieldEnd(text, i); end != std::string_view::npos) {
            i = end;  // a feast field, "%{golden}"
            continue;
        }
        if (std::string_view("dmBYyHhSEAJCKT%").find(text[i + 1]) == std::string_view::npos)
            return "unknown field " + quotedForMessage(text.substr(i, 2)) +
                   " (%d %m %B %Y %y %H %h %S %E %A %J %C %K %T or %%)";
        ++i;
    }
    return {};
}

ParsedOptions parseArguments(const std::vector<std::string_view>& args) {
    ParsedOptions result;
    Options& o = result.options;
    bool stepGiven = false;
    bool optionsEnded = false;
    bool headerGiven = false;
    bool gedcomVersionGiven = false;
    bool languageGiven = false;
    // The calendars whose variant --variant chose.
    std::array<bool, all_calendar_count> variantGiven{};

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (optionsEnded || !looksLikeOption(arg)) {
            o.inputs.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string_view name = arg;
        std::string_view inlineValue;
        bool hasInlineValue = false;
        if (const auto eq = arg.find('=');
            arg.substr(0, 2) == "--" && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
            hasInlineValue = true;
        }
        // The next argument as the option's value.
        auto value = [&](std::string_view& out) {
            if (hasInlineValue) {
                out = inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        auto takesNoValue = [&]() {
            return fail("option " + std::string(name) + " takes no value");
        };

        if (name == "--help" || name == "-h") {
            if (hasInlineValue) return takesNoValue();
            o.help = true;
        } else if (name == "--version" || name == "-V") {
            if (hasInlineValue) return takesNoValue();
            o.version = true;
        } else if (name == "--from" || name == "--to") {
            std::string_view v;
            if (!value(v)) return fail("option " + std::string(name) + " needs a calendar");
            if (name == "--from" && (v == "gedcom" || v == "gedcom-file")) {
                o.gedcomInput = true;
                o.gedcomFile = v == "gedcom-file";
                o.ranges = true;
                o.from = Calendar::gregorian;
                continue;
            }
            const CalendarMatch m = findCalendar(v);
            if (!m.ok) return fail(std::string(name) + ": " + m.error);
            const bool western = m.calendar == Calendar::western;
            if (western && m.variant == 0) return regionMissing(name);
            if (m.variant != 0 && name == "--from") o.variants[index(m.calendar)] = m.variant;
            if (name == "--from") {
                o.from = m.calendar;
            } else {
                if (o.hasTo) return fail("option --to given twice");
                o.hasTo = true;
                o.to = m.calendar;
                o.toVariant = m.variant;
            }
        } else if (name == "--feasts" || name == "--year-table") {
            std::string_view v;
            if (!value(v)) return fail("option " + std::string(name) + " needs a value");
            if (const std::string e = readFeastOption(name, v, o.feasts); !e.empty())
                return fail(e);
        } else if (name == "--variant") {
            std::string_view v;
            if (!value(v)) return fail("option --variant needs CALENDAR=N");
            const auto eq = v.rfind('=');
            if (eq == std::string_view::npos) {
                const CalendarMatch m = findCalendar(v);
                if (!m.ok || m.variant == 0)
                    return fail("--variant: expected CALENDAR=N or a variant key, got " +
                                quotedForMessage(v));
                if (variantGiven[index(m.calendar)]) return variantTwice(m.calendar);
                variantGiven[index(m.calendar)] = true;
                o.variants[index(m.calendar)] = m.variant;
                continue;
            }
            const CalendarMatch m = findCalendar(v.substr(0, eq));
            if (!m.ok) return fail("--variant: " + m.error);
            std::string error;
            const std::uint8_t n = findVariant(m.calendar, v.substr(eq + 1), error);
            if (n == 0) return fail("--variant: " + error);
            if (variantGiven[index(m.calendar)]) return variantTwice(m.calendar);
            variantGiven[index(m.calendar)] = true;
            o.variants[index(m.calendar)] = n;
        } else if (name == "--all-variants") {
            if (hasInlineValue) return takesNoValue();
            o.allVariants = true;
        } else if (name == "--calendars") {
            std::string_view v;
            if (!value(v)) return fail("option --calendars needs a list of calendars");
            if (!o.calendars.empty()) return fail("option --calendars given twice");
            std::size_t from = 0;
            for (;;) {
                const std::size_t comma = v.find(',', from);
                const std::string_view item = v.substr(from, comma - from);
                const CalendarMatch m = findCalendar(trimBlanks(item));
                if (!m.ok) return fail("--calendars: " + m.error);
                const bool western = m.calendar == Calendar::western;
                if (western && m.variant == 0) return regionMissing("--calendars");
                if (m.variant != 0 && !western) o.variants[index(m.calendar)] = m.variant;
                const std::uint8_t region = western ? m.variant : 0;
                // The Day Number is always given, as jd.
                if (m.calendar != Calendar::day_number) {
                    for (std::size_t k = 0; k < o.calendars.size(); ++k)
                        if (o.calendars[k] == m.calendar && o.shownVariants[k] == region)
                            return fail("--calendars: " + quotedForMessage(item) +
                                        " is listed twice");
                    o.calendars.push_back(m.calendar);
                    o.shownVariants.push_back(region);
                }
                if (comma == std::string_view::npos) break;
                from = comma + 1;
            }
            if (o.calendars.empty()) {
                o.calendars.push_back(Calendar::day_number);
                o.shownVariants.push_back(0);
            }
        } else if (name == "--format") {
            std::string_view v;
            if (!value(v)) return fail("option --format needs text, json, csv or a template");
            o.formatGiven = true;
            if (v == "text") {
                o.format = Format::Text;
            } else if (v == "json") {
                o.format = Format::Json;
            } else if (v == "csv") {
                o.format = Format::Csv;
            } else if (v.find('%') != std::string_view::npos) {
                const std::string error = templateError(v);
                if (!error.empty()) return fail("--format: " + error);
                o.format = Format::Template;
                o.formatTemplate = std::string(v);
            } else {
                return fail("--format: unknown format " + quotedForMessage(v) +
                            " (text, json, csv, or a template such as \"%d %B %Y\")");
            }
        } else if (name == "--csv-column") {
            std::string_view v;
            if (!value(v)) return fail("option --csv-column needs a column number or name");
            if (o.csvColumn) return fail("option --csv-column given twice");
            o.csvColumn = true;
            if (!v.empty() && v.find_first_not_of("0123456789") == std::string_view::npos) {
                o.csvColumnNumber = static_cast<std::size_t>(positiveNumber(v, 1000000));
                if (o.csvColumnNumber == 0)
                    return fail("--csv-column: " + quotedForMessage(v) +
                                " is not a column number from 1 to 1000000");
            } else if (v.empty()) {
                return fail("--csv-column: empty column name");
            } else {
                o.csvColumnName = std::string(v);
            }
        } else if (name == "--no-header") {
            if (hasInlineValue) return takesNoValue();
            o.csvHeader = false;
            headerGiven = true;
        } else if (name == "--range") {
            if (hasInlineValue) return fail("option --range takes two arguments: FIRST LAST");
            if (o.hasRange) return fail("option --range given twice");
            if (i + 2 >= args.size()) return fail("option --range needs FIRST and LAST");
            o.hasRange = true;
            o.rangeFirst = std::string(args[i + 1]);
            o.rangeLast = std::string(args[i + 2]);
            i += 2;
        } else if (name == "--step") {
            std::string_view v;
            if (!value(v)) return fail("option --step needs a number");
            o.step = positiveNumber(v, last_day);
            if (o.step == 0)
                return fail("--step: " + quotedForMessage(v) +
                            " is not a number from 1 to 9999999");
            stepGiven = true;
        } else if (name == "--gedcom") {
            std::string_view v;
            if (!value(v)) return fail("option --gedcom needs a calendar");
            if (o.gedcomOutput) return fail("option --gedcom given twice");
            const CalendarMatch m = findCalendar(v);
            if (!m.ok) return fail("--gedcom: " + m.error);
            if (m.calendar == Calendar::western && m.variant == 0) return regionMissing(name);
            const Variant chosen{m.calendar, m.variant != 0 ? m.variant : std::uint8_t{1}};
            if (!gedcom_writes(chosen))
                return fail("--gedcom: GEDCOM has no calendar for " + quotedForMessage(v) +
                            " (gregorian, julian, hebrew, french or western/REGION)");
            o.gedcomOutput = true;
            o.gedcomCalendar = chosen;
        } else if (name == "--gedcom-version") {
            std::string_view v;
            if (!value(v)) return fail("option --gedcom-version needs 5.5.1 or 7.0");
            if (v == "5.5.1") {
                o.gedcomVersion = GedcomVersion::v551;
            } else if (v == "7.0" || v == "7") {
                o.gedcomVersion = GedcomVersion::v70;
            } else {
                return fail("--gedcom-version: " + quotedForMessage(v) +
                            " is neither 5.5.1 nor 7.0");
            }
            gedcomVersionGiven = true;
        } else if (name == "--ranges") {
            if (hasInlineValue) return takesNoValue();
            o.ranges = true;
        } else if (name == "--no-month-numbers") {
            if (hasInlineValue) return takesNoValue();
            o.showMonthNumbers = false;
        } else if (name == "--astronomical-years") {
            if (hasInlineValue) return takesNoValue();
            o.astronomicalCount = true;
        } else if (name == "--negative-years") {
            if (hasInlineValue) return takesNoValue();
            o.negativeYears = true;
        } else if (name == "--language") {
            std::string_view v;
            if (!value(v)) return fail("option --language needs one of " + languageCodeList());
            if (languageGiven) return fail("option --language given twice");
            languageGiven = true;
            const std::optional<Language> l = findLanguage(v);
            if (!l)
                return fail("--language: unknown language " + quotedForMessage(v) + " (" +
                            languageCodeList() + ")");
            o.language = *l;
        } else if (name == "--style-marks") {
            if (hasInlineValue) return takesNoValue();
            o.styleMarks = true;
        } else if (name == "--year-start") {
            std::string_view v;
            if (!value(v)) return fail("option --year-start needs legal or january");
            if (o.hasYearStart) return fail("option --year-start given twice");
            o.hasYearStart = true;
            if (v == "legal") {
                o.yearStart = YearCount::historical;
            } else if (v == "january") {
                o.yearStart = YearCount::january;
            } else {
                return fail("--year-start: " + quotedForMessage(v) +
                            " is neither legal (the year as the region counted it) nor january "
                            "(the year from 1 January)");
            }
        } else {
            return fail("unknown option " + quotedForMessage(name));
        }
    }
    if (o.help || o.version) {
        result.ok = true;
        return result;
    }
    if (stepGiven && !o.hasRange) return fail("option --step needs --range");
    if (o.hasRange && !o.inputs.empty())
        return fail("--range and INPUT arguments cannot be given together");
    if (o.hasTo && !o.calendars.empty())
        return fail("--to and --calendars cannot be given together (--to is one calendar)");
    if (o.hasTo && o.allVariants)
        return fail("--to gives one variant: choose it with --variant, not --all-variants");
    if (o.hasYearStart && o.from != Calendar::western)
        return fail("--year-start reads the years of a western region: give --from western/REGION");
    if (o.hasTo) {
        o.calendars = {o.to};
        o.shownVariants = {o.toVariant};
        // The compact form: one date a line, as --from reads it back.
        if (!o.formatGiven) {
            o.format = Format::Template;
            if (o.to == Calendar::day_number) {
                o.formatTemplate = "%J";
            } else if (o.to == Calendar::western) {
                o.formatTemplate = o.styleMarks ? "%d %B %H %S" : "%d %B %H";
            } else if (detail::is_added_calendar(o.to)) {
                o.formatTemplate = "%T";
            } else {
                o.formatTemplate = "%d %B %Y";
            }
        }
    }
    if (gedcomVersionGiven && !o.gedcomOutput)
        return fail("option --gedcom-version needs --gedcom");
    if (o.gedcomOutput && (o.formatGiven || o.hasTo || !o.calendars.empty() || o.csvColumn))
        return fail(
            "--gedcom writes one GEDCOM date a line: leave out --format, --to, "
            "--calendars and --csv-column");
    if (o.gedcomFile && (o.hasRange || o.csvColumn || !o.inputs.empty() || o.formatGiven))
        return fail(
            "--from gedcom-file reads a GEDCOM file from standard input and writes it "
            "back: give no INPUT, --range, --format or --csv-column");
    if (o.gedcomInput && o.hasRange)
        return fail("--range needs a calendar: --from gedcom reads one date value a line");
    if (headerGiven && !o.csvColumn) return fail("option --no-header needs --csv-column");
    if (o.csvColumn) {
        if (o.formatGiven && o.format != Format::Csv)
            return fail("--csv-column writes CSV: leave out --format or give --format csv");
        if (o.hasRange) return fail("--csv-column and --range cannot be given together");
        if (o.inputs.size() > 1 || (o.inputs.size() == 1 && o.inputs[0] != "-"))
            return fail("--csv-column reads the CSV file from standard input, not from INPUT");
        if (!o.csvHeader && !o.csvColumnName.empty())
            return fail(
                "--csv-column names a column of the header, but --no-header says there is none");
        o.format = Format::Csv;
    }
    result.ok = true;
    return result;
}

}  // namespace vesk::convert
