#include "tools/vesk_convert/options.h"

#include "tools/vesk_convert/name_lookup.h"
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

// "-43-03-15" and "-5" are inputs, not options.
bool looksLikeOption(std::string_view arg) {
    return arg.size() >= 2 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

ParsedOptions fail(std::string message) {
    ParsedOptions result;
    result.error = std::move(message);
    return result;
}

}  // namespace

ParsedOptions parseArguments(const std::vector<std::string_view>& args) {
    ParsedOptions result;
    Options& o = result.options;
    bool stepGiven = false;
    bool optionsEnded = false;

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
        } else if (name == "--version") {
            if (hasInlineValue) return takesNoValue();
            o.version = true;
        } else if (name == "--from") {
            std::string_view v;
            if (!value(v)) return fail("option --from needs a calendar");
            const NameMatch m = findCalendar(v);
            if (m.value < 0) return fail("--from: " + m.error);
            o.from = static_cast<CalendarKind>(m.value);
        } else if (name == "--variant") {
            std::string_view v;
            if (!value(v)) return fail("option --variant needs CALENDAR=N");
            const auto eq = v.rfind('=');
            if (eq == std::string_view::npos)
                return fail("--variant: expected CALENDAR=N, got " + quotedForMessage(v));
            const NameMatch m = findCalendar(v.substr(0, eq));
            if (m.value < 0) return fail("--variant: " + m.error);
            const auto kind = static_cast<CalendarKind>(m.value);
            const std::int32_t n = positiveNumber(v.substr(eq + 1), VariantCounts[kind]);
            if (n == 0) {
                return fail("--variant: " + quotedForMessage(v.substr(eq + 1)) +
                            " is no variant of the calendar " + quotedForMessage(v.substr(0, eq)) +
                            " (1 to " + std::to_string(VariantCounts[kind]) + ")");
            }
            o.variants[kind] = static_cast<std::uint8_t>(n);
        } else if (name == "--all-variants") {
            if (hasInlineValue) return takesNoValue();
            o.allVariants = true;
        } else if (name == "--format") {
            std::string_view v;
            if (!value(v)) return fail("option --format needs text, json or csv");
            if (v == "text") {
                o.format = Format::Text;
            } else if (v == "json") {
                o.format = Format::Json;
            } else if (v == "csv") {
                o.format = Format::Csv;
            } else {
                return fail("--format: unknown format " + quotedForMessage(v) +
                            " (text, json or csv)");
            }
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
            o.step = positiveNumber(v, LastDay);
            if (o.step == 0)
                return fail("--step: " + quotedForMessage(v) +
                            " is not a number from 1 to 9999999");
            stepGiven = true;
        } else if (name == "--no-month-numbers") {
            if (hasInlineValue) return takesNoValue();
            o.showMonthNumbers = false;
        } else if (name == "--astronomical-years") {
            if (hasInlineValue) return takesNoValue();
            o.astronomicalCount = true;
        } else if (name == "--negative-years") {
            if (hasInlineValue) return takesNoValue();
            o.negativeYears = true;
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
    result.ok = true;
    return result;
}

std::string_view usageText() {
    return R"(Usage: vesk-convert [OPTIONS] [INPUT...]
Converts days between the calendars of VESK.

An INPUT is a Julian Day Number, or with --from a date of that calendar in one
argument: "DAY MONTH YEAR" (e.g. "23 Tebeth 5760", "15 3 -43") or
YEAR-MONTH-DAY (e.g. 2000-01-01, -43-03-15). A month is a name (any case, a
unique prefix is enough) or the number the screens show for it. Years are
astronomical (0 is the year before 1); Uighur years are the plain count.
Without INPUT and --range, inputs are read from standard input, one a line;
blank lines and lines starting with # are skipped.

Options:
  --from CALENDAR         calendar of the inputs (default jd, the Day Number)
  --variant CALENDAR=N    variant N of CALENDAR, for input and output
  --all-variants          show every variant of every calendar
  --range FIRST LAST      convert every day from FIRST to LAST
  --step N                with --range: every Nth day
  --format text|json|csv  output format (default text)
  --no-month-numbers      text: leave out the bracketed month numbers
  --astronomical-years    text: years before an era as astronomical numbers
  --negative-years        text: show years before an era instead of "-"
  --help                  show this help and exit
  --version               show the version and exit

Calendars: Gregorian, Julian, Hebrew, Egyptian, Byzantine, Coptic, Islamic,
Persian, Maliki, Uighur, Day Number (jd).
Exit status: 0 when every input converted, 1 when any failed, 2 on a usage
error.
)";
}

std::string_view versionText() {
    return "vesk-convert 1.0.0\n";
}

}  // namespace vesk::convert
