#include "tools/vesk_convert/added_text_line.h"

#include "present/line_text.h"
#include "tools/vesk_convert/added_words.h"
#include "tools/vesk_convert/line_pieces.h"
#include "vesk/detail/calendar_table.h"

namespace vesk::convert {

namespace {

// Columns of UTF-8 text: one a character.
std::size_t columns(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The era word written after the date, where the date's text has none.
std::string_view eraWord(Variant v) {
    const bool written = v.calendar == Calendar::french || v.calendar == Calendar::mayan ||
                         v.calendar == Calendar::iso_week;
    return written ? std::string_view{} : addedEraWord(v);
}

}  // namespace

AddedTextLine::AddedTextLine(Variant v)
    : variant_(v),
      // The table's names are code page 437, as the line heads are.
      head_(lineHead(detail::calendar_rows[static_cast<int>(v.calendar)].name)),
      dash_(dashLine(head_)),
      era_(eraWord(v)),
      leapMark_(piece(std::string_view(&dateline::LeapMark, 1)).text) {}

void AddedTextLine::write(OutBuffer& out, Day day, const DateEntry& entry) {
    const DateResult& r = entry.result;
    if (!r.ok() || !calendar_date_text(variant_, r.date, date_)) {
        out += dash_;
        return;
    }
    std::string& line = scratch_;
    line = head_;
    line += date_;
    if (!era_.empty()) {
        line += ' ';
        line += era_;
    }
    switch (variant_.calendar) {
        case Calendar::french:
            line += "  ";
            line += french_day_name(r.date);
            break;
        case Calendar::mayan:
            line += "  " + mayanRoundText(variant_, day);
            break;
        case Calendar::bahai: {
            const BahaiCycles b = bahai_cycles(r.date.year);
            if (b.vahid == 0) break;
            line += "  Váḥid " + std::to_string(b.vahid) + ", year " +
                    std::to_string(b.year_of_vahid) + ", Kull-i-Shayʼ " +
                    std::to_string(b.kull_i_shay);
            break;
        }
        default:
            break;
    }
    if (r.facts.leap) {
        const auto at = static_cast<std::size_t>(dateline::LeapMarkColumn) - 1;
        for (std::size_t w = columns(line); w < at; ++w)
            line += ' ';
        line += leapMark_;
    }
    line += '\n';
    out += line;
}

}  // namespace vesk::convert
