// vesk-convert's command line under arbitrary bytes, shared by the fuzz
// target and the corpus regression test. Aborts on a broken promise of the
// option parser or of the run it leads to.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "tools/vesk_convert/options.h"
#include "tools/vesk_convert/program.h"

namespace vesk {

// Bytes: the arguments, separated by NUL bytes.
inline int fuzzConvertArgsOnce(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    for (std::size_t at = 0; at <= bytes.size() && args.size() < 24;) {
        std::size_t end = bytes.find('\0', at);
        if (end == std::string::npos) end = bytes.size();
        if (!(end == bytes.size() && at == end && !args.empty()))
            args.emplace_back(bytes.data() + at, end - at);
        at = end + 1;
    }

    const convert::ParsedOptions p = convert::parseArguments(args);
    if (!p.ok) {
        if (p.error.empty() || p.error.find('\n') != std::string::npos ||
            !fuzz::isValidUtf8(p.error))
            fuzz::fail("convert_args", "usage message \"" + p.error + "\"");
    } else {
        const convert::Options& o = p.options;
        if (static_cast<int>(o.from) >= all_calendar_count)
            fuzz::fail("convert_args", "calendar out of range");
        for (int k = 0; k < all_calendar_count; ++k)
            if (o.variants[k] < 1 || o.variants[k] > variant_count(static_cast<Calendar>(k)))
                fuzz::fail("convert_args", "variant " + std::to_string(o.variants[k]) +
                                               " of calendar " + std::to_string(k));
        if (o.step < 1 || o.step > last_day) fuzz::fail("convert_args", "step out of range");
        if (!o.help && !o.version && o.hasRange && !o.inputs.empty())
            fuzz::fail("convert_args", "a range with inputs");
    }

    // The whole run, where it is quick: a range may hold millions of days.
    if (p.ok && p.options.hasRange) return 0;
    if (p.ok && p.options.inputs.size() > 8) return 0;
    convert::StringLineSource in("2451545\n");
    convert::StringSink out, err;
    const int rc = convert::runMain(args, in, out, err);
    if (rc < 0 || rc > 2) fuzz::fail("convert_args", "exit status " + std::to_string(rc));
    // --csv-column's header (a column named that is not there) is read only
    // by the run, which refuses it as a usage error.
    const bool usageInRun = p.ok && p.options.csvColumn && rc == convert::ExitUsage;
    if ((rc == convert::ExitUsage) != !p.ok && !usageInRun)
        fuzz::fail("convert_args", "usage error and exit status disagree");
    if ((!p.ok || usageInRun) && fuzz::countLines(err.text()) != 1)
        fuzz::fail("convert_args", "usage error not one line: " + err.text());
    if (!fuzz::isValidUtf8(out.text()) || !fuzz::isValidUtf8(err.text()))
        fuzz::fail("convert_args", "output not UTF-8");
    if (!fuzz::diagnosticsWellFormed(err.text()))
        fuzz::fail("convert_args", "diagnostics broken: " + err.text());
    if (p.ok && !p.options.help && !p.options.version &&
        p.options.format == convert::Format::Json) {
        // Standard input holds one line: the first "-" reads it, the others
        // find it ended.
        std::size_t expected = p.options.inputs.empty() ? 1 : 0;
        bool read = false;
        for (const std::string& input : p.options.inputs) {
            if (input != "-") {
                ++expected;
            } else if (!read) {
                read = true;
                ++expected;
            }
        }
        if (fuzz::countLines(out.text()) != expected)
            fuzz::fail("convert_args", "JSON rows do not match the inputs");
    }
    return 0;
}

}  // namespace vesk
