#include "tools/vesk_convert/program.h"

#include <cstring>
#include <new>

#include "tools/vesk_convert/conversion_run.h"
#include "tools/vesk_convert/diagnostics.h"
#include "tools/vesk_convert/feasts.h"
#include "tools/vesk_convert/gedcom_file.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

constexpr std::string_view OutOfMemory =
    "out of memory: the inputs before the one being converted are written, the rest is not "
    "converted";

int convertAll(Run& run, const Options& options, ByteSource& in) {
    if (options.hasRange) {
        Day first = 0, last = 0;
        std::string message;
        if (!run.rangeEnd(options.rangeFirst, first, message) ||
            !run.rangeEnd(options.rangeLast, last, message)) {
            run.complain(message);
            return ExitUsage;
        }
        if (first > last) {
            run.complain("--range: FIRST " + quotedForMessage(options.rangeFirst) +
                         " lies after LAST " + quotedForMessage(options.rangeLast));
            return ExitUsage;
        }
        run.range(first, last, options.step);
    } else if (options.gedcomFile) {
        return runGedcomFile(run, options, in);
    } else {
        LineReader reader(in);
        if (options.csvColumn) {
            const int status = runCsvColumn(run, options, reader, in);
            if (status == ExitUsage) return status;
        } else if (options.inputs.empty()) {
            run.lines(reader, in);
        } else {
            for (const std::string& input : options.inputs) {
                if (!run.goOn()) break;
                if (input == "-") {
                    run.lines(reader, in);
                } else {
                    run.one(input, "input");
                }
            }
        }
    }
    if (!run.finish()) return ExitSomeFailed;
    if (run.stoppedBy() != 0) {
        run.complain("stopped by a signal (" + std::string(strsignal(run.stoppedBy())) +
                     "): what was read before it is converted and written, the rest is not");
        return ExitSomeFailed;
    }
    return run.failed() ? ExitSomeFailed : ExitConverted;
}

}  // namespace

int runConverter(const Options& options, ByteSource& in, Sink& out, Sink& err,
                 const StopRequest* stop) {
    std::unique_ptr<Run> run;
    try {
        run = std::make_unique<Run>(options, out, err, stop);
        return convertAll(*run, options, in);
    } catch (const std::bad_alloc&) {
        if (run) run->abandon();
        writeDiagnostic(err, OutOfMemory);
        return ExitSomeFailed;
    }
}

int runMain(const std::vector<std::string_view>& args, ByteSource& in, Sink& out, Sink& err,
            const StopRequest* stop) {
    try {
        const ParsedOptions parsed = parseArguments(args);
        if (!parsed.ok) {
            writeDiagnostic(err, parsed.error + " (see vesk-convert --help)");
            return ExitUsage;
        }
        if (parsed.options.help || parsed.options.version) {
            const std::string text = parsed.options.help ? std::string(usageText()) : versionText();
            if (out.write(text) && out.flush()) return ExitConverted;
            writeDiagnostic(err, writeError(out));
            return ExitSomeFailed;
        }
        if (const int s = runFeastOptions(parsed.options, out, err); s >= 0) return s;
        return runConverter(parsed.options, in, out, err, stop);
    } catch (const std::bad_alloc&) {
        writeDiagnostic(err, OutOfMemory);
        return ExitSomeFailed;
    }
}

}  // namespace vesk::convert
