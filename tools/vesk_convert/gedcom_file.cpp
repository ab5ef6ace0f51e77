// --from gedcom-file: a GEDCOM file on standard input, written back with
// every DATE line converted and every other byte as it came. With --gedcom
// CALENDAR each date value is rewritten in that calendar; without it each
// date of another calendar than the Gregorian gets the Gregorian equivalent
// beside it, as a NOTE line at the DATE line's own level (GEDCOM has no
// NOTE under DATE, but every structure that holds a DATE holds a NOTE).
#include "tools/vesk_convert/gedcom_file.h"

#include <string>

#include "parse/input_parse.h"
#include "parse/text_keys.h"
#include "tools/vesk_convert/program.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A line "LEVEL [@XREF@] DATE value": the level, where the value begins.
struct DateLine {
    bool is = false;
    long level = 0;
    std::size_t valueAt = 0;
};

DateLine dateLine(std::string_view line) {
    DateLine d;
    std::size_t i = 0;
    while (i < line.size() && isSpace(line[i]))
        ++i;
    const std::size_t levelAt = i;
    while (i < line.size() && isDigit(line[i]) && i - levelAt < 3)
        ++i;
    if (i == levelAt || i >= line.size() || !isSpace(line[i])) return d;
    d.level = std::stol(std::string(line.substr(levelAt, i - levelAt)));
    while (i < line.size() && isSpace(line[i]))
        ++i;
    if (line.substr(i, 4) != "DATE" || (i + 4 < line.size() && !isSpace(line[i + 4]))) return d;
    i += 4;
    while (i < line.size() && isSpace(line[i]))
        ++i;
    d.is = true;
    d.valueAt = i;
    return d;
}

}  // namespace

int runGedcomFile(Run& run, const Options& options, ByteSource& in) {
    std::string file;
    char chunk[1 << 16];
    for (;;) {
        const long n = in.read(chunk, sizeof chunk);
        if (n < 0) {
            run.complain("cannot read standard input: " + in.error());
            return ExitSomeFailed;
        }
        if (n == 0) break;
        file.append(chunk, static_cast<std::size_t>(n));
    }
    OutBuffer& out = run.buffer();
    std::size_t at = 0;
    long number = 0;
    std::string line;
    while (at < file.size() && run.goOn()) {
        std::size_t end = file.find_first_of("\r\n", at);
        if (end == std::string::npos) end = file.size();
        std::size_t next = end;
        if (next < file.size() && file[next] == '\r') ++next;
        if (next < file.size() && file[next] == '\n') ++next;
        const std::string_view body(file.data() + at, end - at);
        const std::string_view ending(file.data() + end, next - end);
        ++number;
        at = next;
        // The byte-order mark of the first line belongs to the file.
        const std::string_view text =
            number == 1 && body.substr(0, 3) == "\xEF\xBB\xBF" ? body.substr(3) : body;
        const DateLine d = dateLine(text);
        const std::string_view value =
            d.is ? trimBlanks(text.substr(d.valueAt)) : std::string_view{};
        if (!d.is || value.empty()) {
            out += body;
            out += ending;
            run.recordDone();
            continue;
        }
        const DateRange range = read_gedcom_date(value);
        const std::string where = "line " + std::to_string(number);
        if (!range.ok()) {
            // A phrase is a date as GEDCOM allows it: kept, and not a fault.
            if (range.kind != DateKind::phrase) {
                run.markFailed();
                run.complain(where + " " + quotedForMessage(value) + ": " + range.message);
            }
            out += body;
            out += ending;
            run.recordDone();
            continue;
        }
        if (options.gedcomOutput) {
            const std::string written =
                gedcom_range(range, options.gedcomCalendar, options.gedcomVersion);
            if (written.empty()) {
                run.markFailed();
                run.complain(where + " " + quotedForMessage(value) +
                             ": cannot be written in the calendar of --gedcom; kept as it was");
                out += body;
            } else {
                out += body.substr(0, body.size() - text.size() + d.valueAt);
                out += written;
            }
            out += ending;
        } else {
            out += body;
            out += ending;
            if (range.variant.calendar != Calendar::gregorian ||
                range.end_variant.calendar != Calendar::gregorian) {
                line.clear();
                line += std::to_string(d.level);
                line += " NOTE Gregorian: ";
                line += gedcom_range(range, Variant{Calendar::gregorian, 1}, GedcomVersion::v551);
                out += line;
                out += ending.empty() ? std::string_view("\n") : ending;
            }
        }
        run.recordDone();
    }
    if (!run.finish()) return ExitSomeFailed;
    return run.failed() ? ExitSomeFailed : ExitConverted;
}

}  // namespace vesk::convert
