// The text format: the result screen's words, one line a calendar.
#include "present/names.h"
#include "present/wording.h"
#include "tools/vesk_convert/formats.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

constexpr std::size_t DateColumn = 22;    // where the date text starts
constexpr std::size_t LengthColumn = 75;  // Hebrew year length, 3 wide
constexpr std::size_t CycleColumn = 25;   // the Uighur cycle line

class TextFormatter : public Formatter {
  public:
    explicit TextFormatter(const Options& options) : view_(viewSession(options)) {}

    void record(std::string& out, const Record& r) override {
        if (!first_) out.push_back('\n');
        first_ = false;
        if (r.kind != Record::Kind::Converted) {
            appendPrintable(out, r.input);
            out += ": ";
            appendPrintable(out, r.error);
            out.push_back('\n');
            return;
        }
        const Conversion& c = *r.conversion;
        appendCp437(out, weekdayName(c.day));
        out += ", Julian Day Number ";
        appendInt(out, c.day);
        out.push_back('\n');
        for (const DateEntry& e : c.entries)
            line(out, c.day, e);
    }

  private:
    void line(std::string& out, JulianDay day, const DateEntry& e) {
        prepareView(view_, e);
        const DateLineText text = composeDateLine(view_, e.kind, day, e.date);
        // Columns are counted in code page 437 characters, one a byte.
        std::string row = "  ";
        row += calendarName(e.kind);
        while (row.size() < DateColumn - 1)
            row.push_back(' ');
        row += text.dateText();
        if (!text.dash && (text.yearLength > 0 || text.leapMark)) {
            while (row.size() < LengthColumn - 1)
                row.push_back(' ');
            if (text.yearLength > 0) {
                std::string length = std::to_string(text.yearLength);
                while (length.size() < 3)
                    length.insert(length.begin(), ' ');
                row += length;
            } else {
                row += "   ";
            }
            if (text.leapMark) row.push_back('\xF6');
        }
        while (!row.empty() && row.back() == ' ')
            row.pop_back();
        appendCp437(out, row);
        out.push_back('\n');
        if (text.hasCycleLine) {
            out.append(CycleColumn - 1, ' ');
            appendCp437(out, text.cycleLine);
            out.push_back('\n');
        }
    }

    SessionState view_;
    bool first_ = true;
};

}  // namespace

std::unique_ptr<Formatter> makeTextFormatter(const Options& options) {
    return std::make_unique<TextFormatter>(options);
}

}  // namespace vesk::convert
