#include "tools/vesk_convert/template_fields.h"

#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

bool plainField(char c, Field& f) {
    switch (c) {
        case 'd':
            f = Field::Day;
            return true;
        case 'e':
            f = Field::DaySpace;
            return true;
        case 'm':
            f = Field::Month;
            return true;
        case 'B':
            f = Field::MonthName;
            return true;
        case 'b':
        case 'h':
            f = Field::MonthShort;
            return true;
        case 'Y':
            f = Field::Year;
            return true;
        case 'y':
            f = Field::YearOfCentury;
            return true;
        case 'F':
            f = Field::IsoDate;
            return true;
        case 'A':
            f = Field::Weekday;
            return true;
        case 'a':
            f = Field::WeekdayShort;
            return true;
        case 'j':
            f = Field::DayOfYear;
            return true;
        case 'u':
            f = Field::WeekdayFromMonday;
            return true;
        case 'w':
            f = Field::WeekdayFromSunday;
            return true;
        case '%':
            f = Field::Percent;
            return true;
        case 'n':
            f = Field::Newline;
            return true;
        case 't':
            f = Field::Tab;
            return true;
        case 'J':
            f = Field::DayNumber;
            return true;
        case 'K':
            f = Field::VariantKey;
            return true;
        case 'Q':
            f = Field::CalendarName;
            return true;
        case 'L':
            f = Field::WrittenYear;
            return true;
        case 'i':
            f = Field::StyleMark;
            return true;
        case 'T':
            f = Field::CalendarText;
            return true;
        default:
            return false;
    }
}

bool eraField(char c, Field& f) {
    switch (c) {
        case 'C':
            f = Field::EraWords;
            return true;
        case 'y':
            f = Field::EraYear;
            return true;
        case 'Y':
            f = Field::EraYearWords;
            return true;
        case 'L':
            f = Field::WrittenEraYear;
            return true;
        case 'F':
            f = Field::Iso8601;
            return true;
        case 'W':
            f = Field::Wikidata;
            return true;
        default:
            return false;
    }
}

// The fields of date(1) that a date has no value for, and the letters that
// once meant the calendar's own fields.
std::string notOffered(char c) {
    switch (c) {
        case 'H':
        case 'I':
        case 'k':
        case 'l':
        case 'M':
        case 'S':
        case 'N':
        case 'p':
        case 'P':
        case 'r':
        case 'R':
        case 'X':
        case 's':
        case 'z':
        case 'Z':
        case 'c':
        case 'x':
        case 'D':
        case 'C':
        case 'g':
        case 'G':
        case 'U':
        case 'V':
        case 'W':
        case 'q':
            return " is not offered (a date has no time of day; for the year as a region wrote "
                   "it write %L or %EL, for the style mark %i, for the calendar's name %Q)";
        default:
            return {};
    }
}

constexpr std::string_view Fields =
    " (%Y %m %d %e %b %B %h %a %A %j %F %u %w %y %n %t %%, %J %K %Q %L %i %T, %EC %Ey %EY %EL %EF "
    "%EW; "
    "flags - _ 0 ^)";

}  // namespace

std::vector<TemplatePiece> templatePieces(std::string_view text, std::string& error) {
    std::vector<TemplatePiece> pieces;
    std::size_t literal = 0;
    auto flushLiteral = [&](std::size_t end) {
        if (end > literal)
            pieces.push_back({Field::Literal, 0, text.substr(literal, end - literal)});
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        flushLiteral(i);
        const std::size_t start = i;
        if (i + 1 == text.size()) {
            error = "a template may not end in a lone %";
            return pieces;
        }
        TemplatePiece p;
        if (std::string_view("-_0^").find(text[i + 1]) != std::string_view::npos)
            p.flag = text[++i];
        if (i + 1 == text.size()) {
            error = "a template may not end in " + quotedForMessage(text.substr(start));
            return pieces;
        }
        char c = text[++i];
        bool found = false;
        if (c == 'E' && i + 1 < text.size()) {
            found = eraField(text[i + 1], p.field);
            ++i;
        } else {
            found = plainField(c, p.field);
        }
        if (!found) {
            const std::string why = notOffered(c);
            const std::string field = quotedForMessage(text.substr(start, i + 1 - start));
            error = why.empty() ? "unknown field " + field + std::string(Fields)
                                : "the field " + field + why;
            return pieces;
        }
        pieces.push_back(p);
        literal = i + 1;
    }
    flushLiteral(text.size());
    return pieces;
}

}  // namespace vesk::convert
