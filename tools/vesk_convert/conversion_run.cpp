#include "tools/vesk_convert/conversion_run.h"

#include <new>

#include "parse/input_parse.h"
#include "present/wording.h"
#include "tools/vesk_convert/diagnostics.h"
#include "tools/vesk_convert/feasts.h"
#include "tools/vesk_convert/range_records.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

constexpr std::size_t FlushSize = 1 << 16;
// What a line too long to convert is shown by.
constexpr std::size_t KeptOfLongLine = 32;

// "NotLeapYear", "SkippedDay": the screens' names of the statuses.
std::string statusText(Status s) {
    return statusName(s);
}

ParseOptions parseOptionsOf(const Options& options) {
    ParseOptions o;
    o.has_year_count = options.hasYearStart;
    o.year_count = options.yearStart;
    o.order = options.order;
    o.has_century = options.hasCentury;
    o.century = options.century;
    return o;
}

// The library's reader; for want of memory the run ends as on any other
// allocation that fails.
ParseResult readDate(const Options& options, std::string_view text, const ParseOptions& o) {
    const Variant v{options.from, options.variants[static_cast<std::size_t>(options.from)]};
    ParseResult r = parse_date(v, text, o);
    if (r.status == ParseStatus::unreadable) readFeastInput(options, text, r);
    if (r.status == ParseStatus::out_of_memory) throw std::bad_alloc();
    return r;
}

std::string numbered(std::string_view what, long long number) {
    std::string where(what);
    where.push_back(' ');
    appendInt(where, number);
    return where;
}

}  // namespace

Run::Run(const Options& options, Sink& out, Sink& err, const StopRequest* stop)
    : options_(options),
      converter_(options),
      parseOptions_(parseOptionsOf(options)),
      formatter_(withFeastFields(
          options, [this](const Options& o) { return makeFormatter(o, converter_.shown()); })),
      out_(out),
      err_(err),
      flushSize_(FlushSize),
      stop_(stop) {
    if (!options.csvColumn) {
        formatter_->begin(buffer_);
        recordStart_ = buffer_.size();
    }
}

Record Run::convert(std::string_view input, std::string_view where) {
    Record r;
    r.input = input;
    if (options_.gedcomInput) {
        range_ = read_gedcom_date(input);
        return rangeRecord(r, where);
    }
    parsed_ = readDate(options_, input, parseOptions_);
    if (parsed_.status == ParseStatus::unreadable) {
        // A year alone, a qualified or a ranged date; what neither reader
        // reads keeps the date reader's sentence.
        const Variant v{options_.from, options_.variants[static_cast<std::size_t>(options_.from)]};
        range_ = read_record_date(v, input, parseOptions_);
        if (range_.ok()) return rangeRecord(r, where);
    }
    if (parsed_.status == ParseStatus::unreadable) {
        failed_ = true;
        complain(std::string(where) + " " + quotedForMessage(input) + ": " + parsed_.message);
        r.kind = Record::Kind::Invalid;
        r.error = parsed_.message;
        r.status = InvalidInputStatus;
    } else if (converter_.convert(parsed_, conversion_)) {
        r.kind = Record::Kind::Converted;
        r.conversion = &conversion_;
        if (options_.ranges) {
            // One day, in the columns of a range.
            range_ = DateRange{};
            range_.status = Status::valid;
            range_.variant = range_.end_variant = parsed_.variant;
            range_.first = range_.last = parsed_.day;
            range_.start = range_.end =
                DatePoint{parsed_.date, Precision::day, parsed_.day, parsed_.day};
            r.range = &range_;
            r.last = &conversion_;
        }
    } else {
        // A refused date is reported like an unreadable one, so that a
        // script reading only standard error misses nothing.
        failed_ = true;
        status_ = statusText(conversion_.status);
        r.status = status_;
        complain(std::string(where) + " " + quotedForMessage(input) + ": " + conversion_.error +
                 " (" + status_ + ")");
        r.kind = Record::Kind::Failed;
        r.error = conversion_.error;
    }
    return r;
}

Record Run::rangeRecord(Record r, std::string_view where) {
    r.range = &range_;
    if (!range_.ok()) {
        // Every refusal of the readers has its sentence: none, want of memory.
        if (range_.message.empty()) throw std::bad_alloc();
        failed_ = true;
        complain(std::string(where) + " " + quotedForMessage(r.input) + ": " + range_.message);
        status_ = range_.status == Status::not_representable ? std::string(InvalidInputStatus)
                                                             : statusText(range_.status);
        r.kind = Record::Kind::Invalid;
        r.error = range_.message;
        r.status = status_;
        return r;
    }
    const bool span = !(range_.kind == DateKind::exact && range_.first == range_.last);
    if (span && options_.format == Format::Csv && !options_.ranges && !options_.gedcomOutput) {
        failed_ = true;
        complain(std::string(where) + " " + quotedForMessage(r.input) + ": " +
                 std::string(RangeInCsv));
        r.range = nullptr;
        r.kind = Record::Kind::Invalid;
        r.error = RangeInCsv;
        r.status = "Range";
        return r;
    }
    r.kind = Record::Kind::Converted;
    if (!range_.open_start) {
        converter_.convertDay(range_.first, conversion_);
        r.conversion = &conversion_;
    }
    if (!range_.open_end) {
        converter_.convertDay(range_.last, lastConversion_);
        r.last = &lastConversion_;
    }
    return r;
}

void Run::one(std::string_view input, std::string_view where) {
    formatter_->record(buffer_, convert(input, where));
    if (const std::string_view why = formatter_->refusal(); !why.empty()) {
        failed_ = true;
        complain(std::string(where) + " " + quotedForMessage(input) + ": " + std::string(why));
    }
    recordDone();
}

void Run::refused(std::string_view shown, std::string_view where, std::string_view why) {
    failed_ = true;
    complain(std::string(where) + " " + quotedForMessage(shown) + ": " + std::string(why));
    Record r;
    r.kind = Record::Kind::Invalid;
    r.input = shown;
    r.error = why;
    r.status = InvalidInputStatus;
    formatter_->record(buffer_, r);
    recordDone();
}

std::string_view Run::DayText::of(Day d) {
    // The days of a range mostly follow each other: the last digits carry.
    if (size_ > 0 && day_ >= 0 && d > day_ && d - day_ == 1) {
        std::size_t i = size_;
        while (i > 0 && text_[i - 1] == '9')
            text_[--i] = '0';
        if (i > 0) {
            ++text_[i - 1];
            day_ = d;
            return {text_, size_};
        }
    }
    Cursor w{text_};
    w.number(d);
    size_ = static_cast<std::size_t>(w.p - text_);
    day_ = d;
    return {text_, size_};
}

void Run::range(Day first, Day last, std::int64_t step) {
    converter_.expectRange(first, last, step);
    expectLargeOutput();
    // The days are records of one day, which no wrapper of the format changes.
    Formatter& days = formatter_->dayFormatter();
    Record r;
    r.conversion = &conversion_;
    for (std::int64_t d = first; d <= last && goOn(); d += step) {
        const auto day = static_cast<Day>(d);
        converter_.convertDay(day, conversion_);
        r.input = dayText_.of(day);
        days.record(buffer_, r);
        recordDone();
    }
}

bool Run::lines(LineReader& reader, ByteSource& in) {
    long long number = 0;
    std::string kept;  // the start of a line too long to convert
    bool inLongLine = false;
    LinePiece piece;
    while (goOn()) {
        const LineReader::Result result = reader.next(piece);
        if (result == LineReader::Result::End) break;
        // A line cut short by the signal is not converted.
        if (result == LineReader::Result::Error && !goOn()) break;
        if (result == LineReader::Result::Error) {
            failed_ = true;
            complain("cannot read standard input after line " + std::to_string(number) + ": " +
                     in.error());
            return false;
        }
        if (piece.overlong) {
            if (!inLongLine) kept.assign(piece.bytes.substr(0, KeptOfLongLine));
            inLongLine = !piece.ends;
            if (inLongLine) continue;
            ++number;
            refused(kept + "...", numbered("line", number),
                    "longer than " + std::to_string(MaxLineBytes) + " bytes, not converted");
            continue;
        }
        ++number;
        const std::string_view text = trimBlanks(piece.bytes);
        if (text.empty() || text.front() == '#') continue;
        one(text, numbered("line", number));
        if (in.interactive()) flush();
    }
    return true;
}

bool Run::rangeEnd(std::string_view text, Day& d, std::string& message) {
    const ParseResult parsed = readDate(options_, text, parseOptions_);
    if (!parsed.ok()) {
        message = "--range: " + quotedForMessage(text) + ": " + parsed.message;
        return false;
    }
    d = parsed.day;
    return true;
}

void Run::recordDone() {
    recordStart_ = buffer_.size();
    if (buffer_.size() >= flushSize_) flush();
}

void Run::expectLargeOutput() {
    if (const std::size_t size = out_.expectLarge(); size > 0) flushSize_ = size;
}

bool Run::flush() {
    if (!buffer_.empty() && writeOk_) writeOk_ = out_.take(buffer_);
    buffer_.clear();
    recordStart_ = 0;
    return writeOk_;
}

bool Run::finish() {
    flush();
    // Flushed even after a failed write: the sink's writer ends with it.
    const bool flushed = out_.flush();
    if (writeOk_) writeOk_ = flushed;
    if (!writeOk_) complain(writeError(out_));
    return writeOk_;
}

void Run::abandon() {
    buffer_.truncate(recordStart_);
    if (!buffer_.empty() && writeOk_) writeOk_ = out_.take(buffer_);
    buffer_.clear();
    recordStart_ = 0;
    const bool flushed = out_.flush();
    if (writeOk_) writeOk_ = flushed;
}

void Run::complain(std::string_view message) {
    writeDiagnostic(err_, message);
}

}  // namespace vesk::convert
