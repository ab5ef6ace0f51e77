// vesk-convert's input lines under arbitrary bytes, shared by the fuzz target
// and the corpus regression test. Aborts on a broken promise of the parser
// or of the run over standard input.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "parse/input_parse.h"
#include "tools/vesk_convert/program.h"
#include "vesk/records.h"
#include "vesk/vesk.h"

namespace vesk {

inline void checkParsedInput(const convert::ParsedInput& p, Calendar from) {
    using Kind = convert::ParsedInput::Kind;
    switch (p.kind) {
        case Kind::Day:
            if (p.day < first_day || p.day > last_day)
                fuzz::fail("convert_line", "day " + std::to_string(p.day) + " accepted");
            break;
        case Kind::Date:
            if (from == Calendar::day_number)
                fuzz::fail("convert_line", "a date for the Day Number");
            if (p.variant.calendar != from || !is_valid(p.variant))
                fuzz::fail("convert_line", "a date of another calendar or variant");
            if (p.date.day < 1 || p.date.day > 31 || p.date.month < 1 ||
                p.date.month > month_positions(from))
                fuzz::fail("convert_line", "date " + std::to_string(p.date.day) + " " +
                                               std::to_string(p.date.month) + " accepted");
            break;
        case Kind::Error:
            if (p.error.empty() || p.error.find('\n') != std::string::npos)
                fuzz::fail("convert_line", "error message \"" + p.error + "\"");
            if (!fuzz::isValidUtf8(p.error)) fuzz::fail("convert_line", "error not UTF-8");
            break;
        default:
            fuzz::fail("convert_line", "no such kind");
    }
}

// Bytes: calendar of the inputs, format, variant, then standard input.
inline int fuzzConvertLineOnce(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const auto from = static_cast<Calendar>(data[0] % calendar_count);
    const auto k = static_cast<std::size_t>(from);
    convert::Options o;
    o.from = from;
    o.format = static_cast<convert::Format>(data[1] % 3);
    o.allVariants = (data[1] & 0x80) != 0;
    o.variants[k] = static_cast<std::uint8_t>(1 + data[2] % variant_count(from));
    const std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);
    const convert::InputParser parser(from);

    // The lines as the run must see them: a byte-order mark left out, split
    // at LF, one CR before it dropped, blank lines and comments skipped.
    std::vector<std::size_t> numbers;  // of the lines that make a record
    std::size_t invalid = 0;
    std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0, number = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + at, end - at);
        at = end + 1;
        ++number;
        const std::string_view trimmed = convert::trimBlanks(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        numbers.push_back(number);
        const convert::ParsedInput p = parser.parse(line, o.variants[k]);
        checkParsedInput(p, from);
        // A line the date reader refuses may still name a range of days.
        ParseOptions ranges;
        ranges.has_year_count = o.hasYearStart;
        ranges.year_count = o.yearStart;
        if (p.kind == convert::ParsedInput::Kind::Error &&
            !read_record_date(Variant{from, o.variants[k]}, line, ranges).ok())
            ++invalid;
    }

    convert::StringLineSource in(text);
    convert::StringSink out, err;
    const int rc = convert::runConverter(o, in, out, err);
    if (rc != convert::ExitConverted && rc != convert::ExitSomeFailed)
        fuzz::fail("convert_line", "exit status " + std::to_string(rc));
    if (invalid > 0 && rc != convert::ExitSomeFailed)
        fuzz::fail("convert_line", "an unreadable line but exit status 0");
    if (!fuzz::isValidUtf8(out.text())) fuzz::fail("convert_line", "output not UTF-8");
    if (!fuzz::isValidUtf8(err.text())) fuzz::fail("convert_line", "diagnostics not UTF-8");
    if (!fuzz::diagnosticsWellFormed(err.text()))
        fuzz::fail("convert_line", "diagnostics broken: " + err.text());
    if (fuzz::countLines(err.text()) < invalid)
        fuzz::fail("convert_line", "an unreadable line not reported");

    // Each reported line is one that makes a record, in order.
    std::size_t next = 0;
    const std::string& e = err.text();
    for (std::size_t at = 0; at < e.size(); at = e.find('\n', at) + 1) {
        constexpr std::string_view Prefix = "vesk-convert: line ";
        if (e.compare(at, Prefix.size(), Prefix) != 0) continue;
        const std::size_t n = std::strtoul(e.c_str() + at + Prefix.size(), nullptr, 10);
        while (next < numbers.size() && numbers[next] < n)
            ++next;
        if (next == numbers.size() || numbers[next] != n)
            fuzz::fail("convert_line", "line " + std::to_string(n) + " reported out of order");
        ++next;
    }

    // One record an input: a line each in JSON Lines, a line each after the
    // header in CSV (no input holds a line end).
    const std::size_t rows = fuzz::countLines(out.text());
    if (o.format == convert::Format::Json && rows != numbers.size())
        fuzz::fail("convert_line", std::to_string(rows) + " JSON rows for " +
                                       std::to_string(numbers.size()) + " inputs");
    if (o.format == convert::Format::Csv && rows != numbers.size() + 1)
        fuzz::fail("convert_line", std::to_string(rows) + " CSV rows for " +
                                       std::to_string(numbers.size()) + " inputs");
    return 0;
}

}  // namespace vesk
