// --csv-column: every byte of the file is written back as it came (quoting,
// line ends, a byte-order mark, bytes that are not UTF-8), each row with the
// converted columns added before its line end. A record may span lines
// inside quotes; one longer than MaxLineBytes is passed through unconverted
// without being held.
#include <string>
#include <vector>

#include "parse/input_parse.h"
#include "tools/vesk_convert/conversion_run.h"
#include "tools/vesk_convert/program.h"
#include "tools/vesk_convert/text_utils.h"
#include "vesk/detail/ascii.h"

namespace vesk::convert {

namespace {

// Reads the fields of a record as its bytes come: the cell of one column
// and, for the header, every cell.
class RecordScanner {
  public:
    explicit RecordScanner(std::size_t column) : column_(column) {}

    void reset(bool keepAll) {
        field_ = 0;
        atFieldStart_ = true;
        inQuotes_ = false;
        quotePending_ = false;
        keepAll_ = keepAll;
        cell_.clear();
        cells_.assign(1, std::string());
        tooLong_ = false;
        lineEnds_ = 0;
        quoteLine_ = 0;
    }

    void scan(std::string_view bytes) {
        for (char c : bytes) {
            if (inQuotes_) {
                if (quotePending_) {
                    quotePending_ = false;
                    if (c == '"') {
                        keep(c);
                        continue;
                    }
                    inQuotes_ = false;  // the quote closed the field
                } else if (c == '"') {
                    quotePending_ = true;
                    continue;
                } else {
                    keep(c);
                    continue;
                }
            }
            if (c == ',') {
                ++field_;
                atFieldStart_ = true;
                if (keepAll_) cells_.emplace_back();
                continue;
            }
            if (c == '"' && atFieldStart_) {
                inQuotes_ = true;
                atFieldStart_ = false;
                quoteLine_ = lineEnds_;
                continue;
            }
            atFieldStart_ = false;
            keep(c);
        }
    }

    // At a line end: true when the record goes on, inside quotes.
    bool continuesAfter(std::string_view lineEnd) {
        if (unterminated() && !lineEnd.empty()) {
            scan(lineEnd);
            ++lineEnds_;
            return true;
        }
        return false;
    }

    // Inside a quoted field that no quote has closed yet.
    bool unterminated() const { return inQuotes_ && !quotePending_; }
    // The line of the record, from 0, on which the open quote stands.
    std::size_t quoteLine() const { return quoteLine_; }

    std::size_t fields() const { return field_ + 1; }
    const std::string& cell() const { return cell_; }
    const std::vector<std::string>& cells() const { return cells_; }

  private:
    void keep(char c) {
        if (field_ == column_) {
            if (cell_.size() < MaxLineBytes) {
                cell_.push_back(c);
            } else {
                tooLong_ = true;
            }
        }
        if (keepAll_ && cells_.back().size() < MaxLineBytes) cells_.back().push_back(c);
    }

    std::size_t column_;
    std::size_t field_ = 0;
    bool atFieldStart_ = true, inQuotes_ = false, quotePending_ = false, keepAll_ = false;
    bool tooLong_ = false;
    std::size_t lineEnds_ = 0, quoteLine_ = 0;
    std::string cell_;
    std::vector<std::string> cells_;
};

// The column named name in the header (ASCII case and surrounding blanks
// ignored), from 0; or a message.
bool findColumn(const std::vector<std::string>& header, std::string_view name, std::size_t& column,
                std::string& message) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < header.size(); ++i)
        if (detail::ascii_iequal(trimBlanks(header[i]), trimBlanks(name))) found.push_back(i);
    if (found.size() == 1) {
        column = found.front();
        return true;
    }
    if (found.empty()) {
        message = "--csv-column: no column " + quotedForMessage(name) + " in the header row";
    } else {
        message = "--csv-column: " + std::to_string(found.size()) + " columns are named " +
                  quotedForMessage(name) + ": give the column's number";
    }
    return false;
}

}  // namespace

namespace {

std::string linesText(long long first, long long last) {
    return first == last ? "line " + std::to_string(first)
                         : "lines " + std::to_string(first) + " to " + std::to_string(last);
}

// One pass over the file.
class CsvColumnRun {
  public:
    CsvColumnRun(Run& run, const Options& options, LineReader& reader, ByteSource& in)
        : run_(run),
          options_(options),
          reader_(reader),
          in_(in),
          column_(options.csvColumnNumber > 0 ? options.csvColumnNumber - 1 : 0),
          cells_(withFeastCells(options, makeCsvCells(options, shownVariants(options)))),
          scanner_(column_),
          header_(options.csvHeader) {
        scanner_.reset(header_);
    }

    int all() {
        LinePiece piece;
        while (run_.goOn()) {
            const LineReader::Result result = reader_.next(piece);
            if (result == LineReader::Result::End) {
                // The input ended inside a quoted field: the record it opened
                // holds every line after it.
                if (inRecord_) return record(pendingEnd_);
                break;
            }
            if (result == LineReader::Result::Error && !run_.goOn()) break;
            if (result == LineReader::Result::Error) {
                run_.markFailed();
                run_.complain("cannot read standard input after row " + std::to_string(row_) +
                              ": " + in_.error());
                // What was written of the row it was in is closed.
                if (inRecord_ && passing_ && !header_) {
                    closeRow("not converted: the input could not be read");
                    run_.recordDone();
                }
                break;
            }
            const int status = take(piece);
            if (status != ExitConverted) return status;
        }
        // Stopped by a signal inside a row whose start is already written:
        // the row is ended, its cells saying why.
        if (run_.stoppedBy() != 0 && inRecord_ && passing_ && !header_) {
            closeRow("not converted: the run was stopped by a signal");
            run_.buffer() += pendingEnd_;
            run_.recordDone();
        }
        return ExitConverted;
    }

  private:
    // Into the output directly once the record is too long to hold.
    void keep(std::string_view bytes) {
        if (passing_) {
            run_.buffer() += bytes;
        } else {
            raw_ += bytes;
        }
    }

    int take(const LinePiece& piece) {
        if (!inRecord_) {
            inRecord_ = true;
            recordLine_ = line_ + 1;
        }
        if (piece.ends) ++line_;
        if (row_ == 0 && raw_.empty() && !passing_ && reader_.hadByteOrderMark() &&
            run_.buffer().empty())
            run_.buffer() += "\xEF\xBB\xBF";
        if (!passing_ && raw_.size() + pendingEnd_.size() + piece.bytes.size() > MaxLineBytes) {
            run_.buffer() += raw_;
            raw_.clear();
            passing_ = true;
        }
        // A line end inside quotes is the field's, known once more follows.
        keep(pendingEnd_);
        pendingEnd_.clear();
        scanner_.scan(piece.bytes);
        keep(piece.bytes);
        if (!piece.ends || scanner_.continuesAfter(piece.end)) {
            pendingEnd_.assign(piece.end);
            // Bytes passed through are written like whole records.
            if (passing_ && !header_) run_.recordDone();
            return ExitConverted;
        }
        pendingEnd_.assign(piece.end);
        return record(pendingEnd_);
    }

    // The record is complete, or the input ended inside it; lineEnd is its
    // own line end (empty at the end of the input).
    int record(std::string_view lineEnd) {
        ++row_;
        OutBuffer& out = run_.buffer();
        const bool open = scanner_.unterminated();
        const long long quoteLine = recordLine_ + static_cast<long long>(scanner_.quoteLine());
        if (!passing_) out += raw_;
        if (header_) {
            header_ = false;
            std::string problem;
            if (open) {
                problem = "--csv-column: the quote opened on line " + std::to_string(quoteLine) +
                          " of the header row is not closed by the end of the input";
            } else if (passing_) {
                problem = "--csv-column: the header row is longer than " +
                          std::to_string(MaxLineBytes) + " bytes";
            }
            if (problem.empty() && !options_.csvColumnName.empty())
                findColumn(scanner_.cells(), options_.csvColumnName, column_, problem);
            if (!problem.empty()) {
                run_.buffer().clear();
                run_.complain(problem);
                return ExitUsage;
            }
            headerFields_ = scanner_.fields();
            scanner_ = RecordScanner(column_);
            cells_->header(out);
        } else if (!passing_ && raw_.empty()) {
            // A blank line stays blank.
        } else if (open) {
            run_.markFailed();
            const std::string why =
                "the quote opened on line " + std::to_string(quoteLine) +
                " is not closed by the end of the input: " + linesText(recordLine_, line_) +
                " are passed through as this row, not converted";
            run_.complain("row " + std::to_string(row_) + ": " + why);
            closeRow(why);
            return finishRecord(lineEnd);
        } else {
            Record r;
            r.kind = Record::Kind::Invalid;
            r.status = InvalidInputStatus;
            std::string why;
            const std::string where = "row " + std::to_string(row_);
            if (passing_) {
                why = "longer than " + std::to_string(MaxLineBytes) + " bytes, not converted";
            } else if (scanner_.fields() <= column_) {
                why = "no column " + std::to_string(column_ + 1) + " (the row has " +
                      std::to_string(scanner_.fields()) + ")";
            }
            if (!why.empty()) {
                run_.markFailed();
                run_.complain(where + ": " + why);
                r.error = why;
            } else {
                const std::string_view value = trimBlanks(scanner_.cell());
                if (value.empty()) {
                    r.kind = Record::Kind::Empty;
                    r.status = {};
                } else {
                    r = run_.convert(value, where);
                }
            }
            addCells(r);
        }
        return finishRecord(lineEnd);
    }

    // A short row is filled up to the header, so that the added cells stand
    // under their names.
    void addCells(const Record& r) {
        OutBuffer& out = run_.buffer();
        if (scanner_.fields() < headerFields_) out.append(headerFields_ - scanner_.fields(), ',');
        cells_->cells(out, r);
    }

    // A row cut short, its bytes already written: its open quote closed, so
    // that the file stays well-formed, and the cells say why.
    void closeRow(std::string_view why) {
        if (scanner_.unterminated()) run_.buffer().push_back('"');
        Record r;
        r.kind = Record::Kind::Invalid;
        r.status = InvalidInputStatus;
        r.error = why;
        addCells(r);
    }

    int finishRecord(std::string_view lineEnd) {
        run_.buffer() += lineEnd;
        run_.recordDone();
        if (in_.interactive()) run_.flush();
        raw_.clear();
        pendingEnd_.clear();
        passing_ = false;
        inRecord_ = false;
        scanner_.reset(false);
        return ExitConverted;
    }

    Run& run_;
    const Options& options_;
    LineReader& reader_;
    ByteSource& in_;
    std::size_t column_;
    const std::unique_ptr<CsvCells> cells_;
    RecordScanner scanner_;
    bool header_;
    std::size_t headerFields_ = 0;
    std::string raw_;           // the record so far, while it is short enough to hold
    std::string pendingEnd_;    // the last line end read, inside quotes
    bool passing_ = false;      // the record is too long: its bytes go straight out
    bool inRecord_ = false;     // a record has begun
    long long row_ = 0;         // records, the header among them
    long long line_ = 0;        // lines read
    long long recordLine_ = 0;  // the line the record began on
};

}  // namespace

int runCsvColumn(Run& run, const Options& options, LineReader& reader, ByteSource& in) {
    return CsvColumnRun(run, options, reader, in).all();
}

}  // namespace vesk::convert
