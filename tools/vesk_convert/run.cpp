#include "tools/vesk_convert/run.h"

#include "present/wording.h"
#include "tools/vesk_convert/converter.h"
#include "tools/vesk_convert/formats.h"
#include "tools/vesk_convert/input_parse.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

constexpr std::size_t FlushSize = 1 << 16;
constexpr std::string_view Program = "vesk-convert: ";

class Run {
  public:
    Run(const Options& options, Sink& out, Sink& err)
        : options_(options),
          converter_(options),
          formatter_(makeFormatter(options, converter_.shown())),
          out_(out),
          err_(err) {
        formatter_->begin(buffer_);
    }

    // where: "input" or "line N", for the messages.
    void one(std::string_view input, const std::string& where) {
        const ParsedInput parsed = parseInput(input, options_.from, converter_.session());
        Record r;
        r.input = input;
        if (parsed.kind == ParsedInput::Kind::Error) {
            failed_ = true;
            complain(where + " " + quotedForMessage(input) + ": " + parsed.error);
            r.kind = Record::Kind::Invalid;
            r.error = parsed.error;
            r.status = InvalidInputStatus;
        } else if (converter_.convert(parsed, conversion_)) {
            r.kind = Record::Kind::Converted;
            r.conversion = &conversion_;
        } else {
            // A refused date is reported like an unreadable one, so that a
            // script reading only standard error misses nothing.
            failed_ = true;
            std::string_view why = conversion_.error;
            if (why.starts_with(ValidationBanner)) why.remove_prefix(ValidationBanner.size());
            r.status = statusName(conversion_.status);
            complain(where + " " + quotedForMessage(input) + ": " + std::string(why) + " (" +
                     std::string(r.status) + ")");
            r.kind = Record::Kind::Failed;
            r.conversion = &conversion_;
            r.error = conversion_.error;
        }
        formatter_->record(buffer_, r);
        if (buffer_.size() >= FlushSize) flush();
    }

    void day(JulianDay d) {
        converter_.convertDay(d, conversion_);
        dayText_.clear();
        appendInt(dayText_, d);
        Record r;
        r.input = dayText_;
        r.conversion = &conversion_;
        formatter_->record(buffer_, r);
        if (buffer_.size() >= FlushSize) flush();
    }

    // A range end as a day, or a usage message.
    bool rangeEnd(std::string_view text, JulianDay& d, std::string& message) {
        const ParsedInput parsed = parseInput(text, options_.from, converter_.session());
        if (parsed.kind == ParsedInput::Kind::Error) {
            message = "--range: " + quotedForMessage(text) + ": " + parsed.error;
            return false;
        }
        std::int16_t status = Valid;
        std::string why;
        if (!converter_.toDay(parsed, d, status, why)) {
            message = "--range: " + quotedForMessage(text) + ": " + why;
            return false;
        }
        return true;
    }

    bool flush() {
        if (!buffer_.empty() && writeOk_) writeOk_ = out_.write(buffer_);
        buffer_.clear();
        return writeOk_;
    }

    bool finish() {
        flush();
        if (writeOk_) writeOk_ = out_.flush();
        if (!writeOk_) complain("cannot write the output");
        return writeOk_;
    }

    void complain(const std::string& message) {
        std::string line(Program);
        line += message;
        line.push_back('\n');
        err_.write(line);
        err_.flush();
    }

    bool failed() const { return failed_; }
    bool writeOk() const { return writeOk_; }

  private:
    const Options& options_;
    Converter converter_;
    std::unique_ptr<Formatter> formatter_;
    Sink& out_;
    Sink& err_;
    std::string buffer_;
    std::string dayText_;
    Conversion conversion_;
    bool failed_ = false;
    bool writeOk_ = true;
};

}  // namespace

int runConverter(const Options& options, LineSource& in, Sink& out, Sink& err) {
    Run run(options, out, err);
    if (options.hasRange) {
        JulianDay first = 0, last = 0;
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
        for (std::int64_t d = first; d <= last && run.writeOk(); d += options.step)
            run.day(static_cast<JulianDay>(d));
    } else if (!options.inputs.empty()) {
        for (const std::string& input : options.inputs) {
            if (!run.writeOk()) break;
            run.one(input, "input");
        }
    } else {
        std::string line;
        long long number = 0;
        while (run.writeOk() && in.next(line)) {
            ++number;
            const std::string_view text = trimBlanks(line);
            if (text.empty() || text.front() == '#') continue;
            run.one(text, "line " + std::to_string(number));
            if (in.interactive()) run.flush();
        }
        if (in.failed()) {
            run.complain("cannot read the input");
            run.finish();
            return ExitSomeFailed;
        }
    }
    if (!run.finish()) return ExitSomeFailed;
    return run.failed() ? ExitSomeFailed : ExitConverted;
}

int runMain(const std::vector<std::string_view>& args, LineSource& in, Sink& out, Sink& err) {
    const ParsedOptions parsed = parseArguments(args);
    if (!parsed.ok) {
        std::string line(Program);
        line += parsed.error;
        line += " (see vesk-convert --help)\n";
        err.write(line);
        err.flush();
        return ExitUsage;
    }
    if (parsed.options.help) {
        const bool ok = out.write(usageText()) && out.flush();
        return ok ? ExitConverted : ExitSomeFailed;
    }
    if (parsed.options.version) {
        const bool ok = out.write(versionText()) && out.flush();
        return ok ? ExitConverted : ExitSomeFailed;
    }
    return runConverter(parsed.options, in, out, err);
}

}  // namespace vesk::convert
