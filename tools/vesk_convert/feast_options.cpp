// --feasts RECKONING and --year-table YEAR.
#include "tools/vesk_convert/diagnostics.h"
#include "tools/vesk_convert/feasts.h"
#include "tools/vesk_convert/options.h"
#include "tools/vesk_convert/program.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

bool readReckoning(std::string_view key, FeastReckoning& out) {
    Variant v;
    if (!parse_variant_key(key, v)) return false;
    if (v.calendar == Calendar::julian && v.number == 1) {
        out = FeastReckoning{Reckoning::julian, 0};
    } else if (v.calendar == Calendar::gregorian) {
        out = FeastReckoning{Reckoning::gregorian, 0};
    } else if (v.calendar == Calendar::western) {
        out = FeastReckoning{Reckoning::julian, v.number};
    } else {
        return false;
    }
    return true;
}

bool readYear(std::string_view text, std::int32_t& year) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 6) return false;
    std::int32_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    year = negative ? -n : n;
    return true;
}

}  // namespace

std::string readFeastOption(std::string_view name, std::string_view value, FeastOptions& o) {
    if (name == "--feasts") {
        if (o.fields) return "option --feasts given twice";
        if (!readReckoning(value, o.fieldReckoning))
            return "--feasts: " + quotedForMessage(value) +
                   " is not a reckoning (julian, gregorian or western/REGION)";
        o.fields = true;
        return {};
    }
    if (o.yearTable) return "option --year-table given twice";
    if (!readYear(value, o.year))
        return "--year-table: " + quotedForMessage(value) +
               " is not a year (an astronomical year such as 1352 or -43)";
    o.yearTable = true;
    return {};
}

int runYearTable(const Options& options, const FeastReckoning& r, Sink& out, Sink& err);

bool holdsFeastTemplateField(std::string_view text);

int runFeastOptions(const Options& options, Sink& out, Sink& err) {
    const FeastOptions& f = options.feasts;
    if (f.fields && options.format == Format::Text && !f.yearTable) {
        writeDiagnostic(err,
                        "--feasts adds fields to --format json, csv and templates only (see "
                        "vesk-convert --help)");
        return ExitUsage;
    }
    if (options.format == Format::Template && holdsFeastTemplateField(options.formatTemplate)) {
        if (!f.fields) {
            writeDiagnostic(err,
                            "--format: the feast fields %{...} need --feasts RECKONING (see "
                            "vesk-convert --help)");
            return ExitUsage;
        }
        // The fields stand in the template as U+E000 and after: a template
        // may not hold them itself.
        if (options.formatTemplate.find("\xEE\x80") != std::string::npos) {
            writeDiagnostic(err,
                            "--format: with --feasts a template may not hold U+E000 to U+E03F");
            return ExitUsage;
        }
    }
    if (!f.yearTable) return -1;
    if (!options.inputs.empty() || options.hasRange || options.csvColumn) {
        writeDiagnostic(err,
                        "--year-table prints a table and reads no inputs (see vesk-convert "
                        "--help)");
        return ExitUsage;
    }
    FeastReckoning r = f.fieldReckoning;
    if (!f.fields) {
        const std::uint8_t variant = options.variants[static_cast<std::size_t>(options.from)];
        if (options.from == Calendar::gregorian) {
            r = FeastReckoning{Reckoning::gregorian, 0};
        } else if (options.from == Calendar::julian && variant == 1) {
            r = FeastReckoning{Reckoning::julian, 0};
        } else if (options.from == Calendar::western) {
            r = FeastReckoning{Reckoning::julian, variant};
        } else {
            writeDiagnostic(err,
                            "--year-table needs --from julian, gregorian or western/REGION, or "
                            "--feasts RECKONING (see vesk-convert --help)");
            return ExitUsage;
        }
    }
    return runYearTable(options, r, out, err);
}

}  // namespace vesk::convert
