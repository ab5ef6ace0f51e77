// One run of the converter: parses and converts each input, writes its
// record into one output buffer and says on standard error what failed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tools/vesk_convert/converter.h"
#include "tools/vesk_convert/formats.h"
#include "tools/vesk_convert/io.h"
#include "tools/vesk_convert/line_reader.h"
#include "tools/vesk_convert/options.h"
#include "vesk/parse.h"

namespace vesk::convert {

class Run {
  public:
    Run(const Options& options, Sink& out, Sink& err, const StopRequest* stop = nullptr);

    // Parses and converts input, saying on standard error what fails (where:
    // "input", "line 4", "row 4"). The record refers to the run's own
    // storage until the next call.
    Record convert(std::string_view input, std::string_view where);
    // convert, then the record in the output format.
    void one(std::string_view input, std::string_view where);
    // A record for input that was refused before it was read (a line too
    // long to hold); the text shown for it is what was kept of it.
    void refused(std::string_view shown, std::string_view where, std::string_view why);
    // The days first, first + step, ... up to last (--range), a record
    // each, until a write fails or a signal asks the run to end.
    void range(Day first, Day last, std::int64_t step);
    // The lines of standard input, one input each; false after a read error.
    bool lines(LineReader& reader, ByteSource& in);

    // A range end as a day, or a usage message.
    bool rangeEnd(std::string_view text, Day& d, std::string& message);

    // The output: records are appended to buffer(); recordDone() marks the
    // end of each, and writes the buffer out when it is full.
    OutBuffer& buffer() { return buffer_; }
    // What is to come is a large output with nothing said on standard error
    // meanwhile (a range): it may be written behind.
    void expectLargeOutput();
    void recordDone();
    bool flush();
    bool finish();
    // For want of memory: what was converted is written, a record cut short
    // is not.
    void abandon();

    void complain(std::string_view message);
    Sink& errorSink() { return err_; }
    void markFailed() { failed_ = true; }
    bool failed() const { return failed_; }
    bool writeOk() const { return writeOk_; }
    // Neither a write failed nor a signal asked the run to end.
    bool goOn() {
        if (stoppedBy_ == 0 && stop_ != nullptr) stoppedBy_ = stop_->signal();
        return writeOk_ && stoppedBy_ == 0;
    }
    // The signal that ended the run, or 0.
    int stoppedBy() const { return stoppedBy_; }

  private:
    const Options& options_;
    Converter converter_;
    ParseOptions parseOptions_;
    std::unique_ptr<Formatter> formatter_;
    Sink& out_;
    Sink& err_;
    OutBuffer buffer_;
    std::size_t recordStart_ = 0;  // where the record being written begins
    std::size_t flushSize_;        // the buffer is written out from this size
    std::string status_;
    Conversion conversion_;
    ParseResult parsed_;
    // An input read as records write dates: the range, and its last day.
    DateRange range_;
    Conversion lastConversion_;
    // The input of day(): the day's number as text.
    class DayText {
      public:
        std::string_view of(Day d);

      private:
        char text_[NumberBytes];
        std::size_t size_ = 0;
        Day day_ = 0;
    };
    DayText dayText_;
    Record rangeRecord(Record r, std::string_view where);
    bool failed_ = false;
    bool writeOk_ = true;
    const StopRequest* stop_;
    int stoppedBy_ = 0;
};

// --csv-column: the CSV file of standard input, written back with the
// converted columns added. An exit status.
int runCsvColumn(Run& run, const Options& options, LineReader& reader, ByteSource& in);

}  // namespace vesk::convert
