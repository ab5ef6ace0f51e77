// Records of inputs that name a range of days ("1750", "c. 1200", "BET 1750
// AND 1752"): each format writes the first and the last day with what it
// writes for one day, so that a range reads like two records side by side.
// Records of one day pass through the formats unchanged.
#include "tools/vesk_convert/range_records.h"

#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

constexpr std::string_view Ellipsis = "\u2026";

bool isSpan(const Record& r) {
    return r.range != nullptr && r.range->ok() &&
           !(r.range->kind == DateKind::exact && r.range->first == r.range->last);
}

Record dayRecord(const Record& r, const Conversion* c) {
    Record d;
    d.input = r.input;
    if (c == nullptr) {
        d.kind = Record::Kind::Empty;
    } else {
        d.kind = Record::Kind::Converted;
        d.conversion = c;
    }
    return d;
}

std::string_view withoutNewline(std::string_view s) {
    if (!s.empty() && s.back() == '\n') s.remove_suffix(1);
    return s;
}

// Wraps text, JSON and template formats.
class RangeFormatter : public Formatter {
  public:
    RangeFormatter(const Options& options, std::unique_ptr<Formatter> inner)
        : format_(options.format), inner_(std::move(inner)) {}

    void begin(OutBuffer& out) override { inner_->begin(out); }

    // A day passes through unchanged, and counts as a record written.
    Formatter& dayFormatter() override {
        any_ = true;
        return inner_->dayFormatter();
    }

    void record(OutBuffer& out, const Record& r) override {
        if (!isSpan(r)) {
            inner_->record(out, r);
            any_ = true;
            return;
        }
        switch (format_) {
            case Format::Json:
                json(out, r);
                break;
            case Format::Template:
                lines(out, r);
                break;
            case Format::Text:
            default:
                text(out, r);
                break;
        }
        any_ = true;
    }

  private:
    std::string_view capture(OutBuffer& scratch, const Record& r, const Conversion* c) {
        scratch.clear();
        if (c != nullptr) inner_->record(scratch, dayRecord(r, c));
        return scratch.view();
    }

    void text(OutBuffer& out, const Record& r) {
        const DateRange& range = *r.range;
        if (any_) out.push_back('\n');
        std::string head;
        appendPrintable(head, r.input);
        head += ": ";
        head += rangeKindWords(range.kind);
        head += ", Julian Day Numbers ";
        head += std::to_string(range.first);
        head += " to ";
        head += std::to_string(range.last);
        if (range.open_start || range.open_end)
            head += range.open_start ? " (open before)" : " (open after)";
        if (!range.phrase.empty()) {
            head += " (";
            appendPrintable(head, range.phrase);
            head += ")";
        }
        head.push_back('\n');
        out += head;
        for (int side = 0; side < 2; ++side) {
            const Conversion* c = side == 0 ? r.conversion : r.last;
            out += side == 0 ? "first day: " : "last day: ";
            if (c == nullptr) {
                out += "open\n";
                continue;
            }
            std::string_view block = capture(side == 0 ? a_ : b_, r, c);
            while (!block.empty() && block.front() == '\n')
                block.remove_prefix(1);
            out += block;
        }
    }

    void json(OutBuffer& out, const Record& r) {
        const DateRange& range = *r.range;
        std::string head = "{\"input\": ";
        appendJsonString(head, r.input);
        out += head;
        out += ", \"kind\": \"";
        out += rangeKindKey(range.kind);
        out += "\"";
        for (int side = 0; side < 2; ++side) {
            const Conversion* c = side == 0 ? r.conversion : r.last;
            out += side == 0 ? ", \"first\": " : ", \"last\": ";
            if (c == nullptr) {
                out += "null";
                continue;
            }
            std::string_view object = withoutNewline(capture(side == 0 ? a_ : b_, r, c));
            // The day's own record, without the input it shares.
            if (object.substr(0, head.size()) == head && object.size() > head.size() + 2) {
                object.remove_prefix(head.size() + 2);
                out.push_back('{');
            }
            out += object;
        }
        out += range.open_start ? ", \"openStart\": true" : ", \"openStart\": false";
        out += range.open_end ? ", \"openEnd\": true" : ", \"openEnd\": false";
        if (!range.phrase.empty()) {
            std::string phrase = ", \"phrase\": ";
            appendJsonString(phrase, range.phrase);
            out += phrase;
        }
        out += "}\n";
    }

    // One line a calendar: "first - last".
    void lines(OutBuffer& out, const Record& r) {
        const std::string_view first = capture(a_, r, r.conversion);
        const std::string_view last = capture(b_, r, r.last);
        std::string_view x = first, y = last;
        std::string line;
        const std::size_t count = std::max(lineCount(first), lineCount(last));
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view p = nextLine(x), q = nextLine(y);
            line.clear();
            line += r.conversion ? p : Ellipsis;
            line += " \u2013 ";
            line += r.last ? q : Ellipsis;
            line.push_back('\n');
            out += line;
        }
    }

    static std::size_t lineCount(std::string_view s) {
        std::size_t n = 0;
        for (char c : s)
            n += c == '\n';
        return n;
    }

    static std::string_view nextLine(std::string_view& s) {
        const std::size_t end = s.find('\n');
        const std::string_view line = s.substr(0, end);
        s.remove_prefix(end == std::string_view::npos ? s.size() : end + 1);
        return line;
    }

    Format format_;
    std::unique_ptr<Formatter> inner_;
    OutBuffer a_, b_;
    bool any_ = false;
};

// The CSV cells of a range: its kind and phrase, then the cells of its
// first day and of its last, their columns named first_... and last_....
class RangeCells : public CsvCells {
  public:
    explicit RangeCells(std::unique_ptr<CsvCells> inner) : inner_(std::move(inner)) {}

    void header(OutBuffer& out) override {
        out += ",kind,phrase";
        scratch_.clear();
        inner_->header(scratch_);
        for (std::string_view prefix : {"first_", "last_"}) {
            std::string_view names = scratch_.view();
            while (!names.empty()) {
                names.remove_prefix(1);  // the comma
                const std::size_t end = names.find(',');
                out.push_back(',');
                out += prefix;
                out += names.substr(0, end);
                names.remove_prefix(end == std::string_view::npos ? names.size() : end);
            }
        }
    }

    void cells(OutBuffer& out, const Record& r) override {
        std::string head = ",";
        if (r.range != nullptr && r.range->ok()) head += rangeKindKey(r.range->kind);
        head.push_back(',');
        if (r.range != nullptr) appendCsvField(head, r.range->phrase);
        out += head;
        if (r.range == nullptr || !r.range->ok()) {
            inner_->cells(out, r);
            inner_->cells(out, r);
            return;
        }
        inner_->cells(out, dayRecord(r, r.conversion));
        inner_->cells(out, dayRecord(r, r.last));
    }

  private:
    std::unique_ptr<CsvCells> inner_;
    OutBuffer scratch_;
};

class RangeCsvFormatter : public Formatter {
  public:
    explicit RangeCsvFormatter(std::unique_ptr<CsvCells> cells) : cells_(std::move(cells)) {}
    void begin(OutBuffer& out) override {
        out += "input";
        cells_.header(out);
        out.push_back('\n');
    }
    void record(OutBuffer& out, const Record& r) override {
        scratch_.clear();
        appendCsvField(scratch_, r.input);
        out += scratch_;
        cells_.cells(out, r);
        out.push_back('\n');
    }

  private:
    RangeCells cells_;
    std::string scratch_;
};

class GedcomFormatter : public Formatter {
  public:
    explicit GedcomFormatter(const Options& options)
        : variant_(options.gedcomCalendar), version_(options.gedcomVersion) {}
    void record(OutBuffer& out, const Record& r) override {
        std::string text;
        if (r.range != nullptr && r.range->ok()) {
            text = gedcom_range(*r.range, variant_, version_);
        } else if (r.kind == Record::Kind::Converted && r.conversion != nullptr) {
            text = gedcom_date(variant_, r.conversion->day, version_);
        }
        refused_ = r.kind == Record::Kind::Converted && text.empty();
        out += text;
        out.push_back('\n');
    }
    std::string_view refusal() const override {
        return refused_ ? "GEDCOM cannot write that day in the calendar of --gedcom (its years "
                          "begin at 1)"
                        : std::string_view{};
    }

  private:
    Variant variant_;
    GedcomVersion version_;
    bool refused_ = false;
};

}  // namespace

// By DateKind: the key of JSON and CSV, the words of the text format.
constexpr std::string_view KindText[][2] = {
    {"exact", "exactly"},
    {"partial", "the whole of it"},
    {"approximate", "about"},
    {"calculated", "calculated"},
    {"estimated", "estimated"},
    {"before", "before"},
    {"after", "after"},
    {"between", "between"},
    {"from_to", "from and to"},
    {"from", "from"},
    {"to", "to"},
    {"interpreted", "interpreted"},
    {"phrase", "a phrase"},
};

std::string_view rangeKindKey(DateKind k) {
    const auto i = static_cast<std::size_t>(k);
    return i < std::size(KindText) ? KindText[i][0] : std::string_view{};
}

std::string_view rangeKindWords(DateKind k) {
    const auto i = static_cast<std::size_t>(k);
    return i < std::size(KindText) ? KindText[i][1] : std::string_view{};
}

std::unique_ptr<Formatter> makeFormatter(const Options& options,
                                         const std::vector<Variant>& shown) {
    if (options.gedcomOutput) return std::make_unique<GedcomFormatter>(options);
    if (options.format == Format::Csv) {
        if (options.ranges)
            return std::make_unique<RangeCsvFormatter>(makePlainCsvCells(options, shown));
        return makePlainFormatter(options, shown);
    }
    return std::make_unique<RangeFormatter>(options, makePlainFormatter(options, shown));
}

std::unique_ptr<CsvCells> makeCsvCells(const Options& options, const std::vector<Variant>& shown) {
    if (options.ranges) return std::make_unique<RangeCells>(makePlainCsvCells(options, shown));
    return makePlainCsvCells(options, shown);
}

}  // namespace vesk::convert
