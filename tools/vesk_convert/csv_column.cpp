// --csv-column: every byte of the file is written back as it came (quoting,
// line ends, a byte-order mark, bytes that are not UTF-8), each row with the
// converted columns added before its line end. A record may span lines
// inside quotes; one longer than MaxLineBytes is passed through unconverted
// without being held.
#include <string>
#include <vector>

#include "tools/vesk_convert/run.h"
#include "tools/vesk_convert/runner.h"
#include "tools/vesk_convert/text_utils.h"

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
                continue;
            }
            atFieldStart_ = false;
            keep(c);
        }
    }

    // At a line end: true when the record goes on, inside quotes.
    bool continuesAfter(std::string_view lineEnd) {
        if (inQuotes_ && !quotePending_ && !lineEnd.empty()) {
            scan(lineEnd);
            return true;
        }
        return false;
    }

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
    std::string cell_;
    std::vector<std::string> cells_;
};

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The column named name in the header (ASCII case and surrounding blanks
// ignored), from 0; or a message.
bool findColumn(const std::vector<std::string>& header, std::string_view name, std::size_t& column,
                std::string& message) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < header.size(); ++i)
        if (sameName(trimBlanks(header[i]), trimBlanks(name))) found.push_back(i);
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

int runCsvColumn(Run& run, const Options& options, LineReader& reader, ByteSource& in) {
    std::size_t column = options.csvColumnNumber > 0 ? options.csvColumnNumber - 1 : 0;
    const std::unique_ptr<CsvCells> cells = makeCsvCells(options, shownVariants(options));
    RecordScanner scanner(column);
    std::string raw;       // the record so far, while it is short enough to hold
    bool passing = false;  // the record is too long: its bytes go straight out
    bool header = options.csvHeader;
    std::size_t headerFields = 0;
    long long row = 0;
    LinePiece piece;

    scanner.reset(header);
    for (;;) {
        if (!run.writeOk()) break;
        const LineReader::Result result = reader.next(piece);
        if (result == LineReader::Result::End) break;
        if (result == LineReader::Result::Error) {
            run.markFailed();
            run.complain("cannot read standard input after row " + std::to_string(row) + ": " +
                         in.error());
            break;
        }
        if (row == 0 && raw.empty() && !passing && reader.hadByteOrderMark() &&
            run.buffer().empty())
            run.buffer() += "\xEF\xBB\xBF";
        scanner.scan(piece.bytes);
        if (!passing && raw.size() + piece.bytes.size() > MaxLineBytes) {
            run.buffer() += raw;
            raw.clear();
            passing = true;
        }
        auto keep = [&](std::string_view bytes) {
            if (passing) {
                run.buffer() += bytes;
            } else {
                raw += bytes;
            }
        };
        keep(piece.bytes);
        if (!piece.ends || scanner.continuesAfter(piece.end)) {
            keep(piece.end);
            // Bytes passed through are written like whole records.
            if (passing && !header) run.recordDone();
            continue;
        }

        // The record is complete.
        ++row;
        OutBuffer& out = run.buffer();
        const std::string where = "row " + std::to_string(row);
        if (!passing) out += raw;
        if (header) {
            header = false;
            if (passing) {
                run.complain("--csv-column: the header row is longer than " +
                             std::to_string(MaxLineBytes) + " bytes");
                return ExitUsage;
            }
            headerFields = scanner.fields();
            if (!options.csvColumnName.empty()) {
                std::string message;
                if (!findColumn(scanner.cells(), options.csvColumnName, column, message)) {
                    run.buffer().clear();
                    run.complain(message);
                    return ExitUsage;
                }
                scanner = RecordScanner(column);
            }
            cells->header(out);
        } else if (!passing && raw.empty()) {
            // A blank line stays blank.
        } else {
            Record r;
            r.kind = Record::Kind::Invalid;
            r.status = InvalidInputStatus;
            std::string why;
            if (passing) {
                why = "longer than " + std::to_string(MaxLineBytes) + " bytes, not converted";
            } else if (scanner.fields() <= column) {
                why = "no column " + std::to_string(column + 1) + " (the row has " +
                      std::to_string(scanner.fields()) + ")";
            }
            if (!why.empty()) {
                run.markFailed();
                run.complain(where + ": " + why);
                r.error = why;
            } else {
                const std::string_view value = trimBlanks(scanner.cell());
                if (value.empty()) {
                    r.kind = Record::Kind::Empty;
                    r.status = {};
                } else {
                    r = run.convert(value, where);
                }
            }
            // A short row is filled up to the header, so that the added cells
            // stand under their names.
            if (scanner.fields() < headerFields) out.append(headerFields - scanner.fields(), ',');
            cells->cells(out, r);
        }
        out += piece.end;
        run.recordDone();
        if (in.interactive()) run.flush();
        raw.clear();
        passing = false;
        scanner.reset(false);
    }
    return ExitConverted;
}

}  // namespace vesk::convert
