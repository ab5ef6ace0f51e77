#include "tools/vesk_convert/converter.h"

#include "engine/calendar.h"
#include "present/wording.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

Converter::Converter(const Options& options)
    : from_(options.from), inputVariant_(options.variants[options.from]) {
    initCalendarEngine(s_);
    s_.yuan = 1;
    for (int k = 0; k < CalendarCount; ++k)
        s_.variantOf[k] = options.variants[k];
    parseSession_ = s_;
    for (int k = 0; k < DayNumber; ++k) {
        const auto kind = static_cast<CalendarKind>(k);
        const int firstVariant = options.allVariants ? 1 : options.variants[k];
        const int lastVariant = options.allVariants ? VariantCounts[k] : options.variants[k];
        for (int v = firstVariant; v <= lastVariant; ++v) {
            DateEntry e;
            e.kind = kind;
            e.variant = v;
            shown_.push_back(e);
        }
    }
    memos_.resize(shown_.size());
}

bool Converter::toDay(const ParsedInput& input, JulianDay& day, std::int16_t& status,
                      std::string& message) {
    if (input.kind == ParsedInput::Kind::Day) {
        day = input.day;
        status = Valid;
        return true;
    }
    const CalendarDate& date = input.date;
    s_.variantOf[from_] = inputVariant_;
    if (date.year >= YearLimit || date.year <= -YearLimit) {
        s_.status = date.year > 0 ? TooLate : TooEarly;
    } else {
        dateToDay(s_, from_, day, date.day, date.month, date.year);
    }
    status = s_.status;
    if (status == Valid) return true;
    // The message is code page 437; everything vesk-convert writes is UTF-8.
    message.clear();
    appendCp437(message, composeValidationMessage(s_, from_, date.month).oneLine());
    return false;
}

void Converter::convertEntry(JulianDay day, DateEntry& e, Memo& memo) {
    s_.variantOf[e.kind] = static_cast<std::uint8_t>(e.variant);
    // The day after a known day of an astronomical calendar is the next day
    // of the same month while the month surely goes on: Uighur months have
    // 29 or 30 days, the twelve Maliki months 30. The epagomenal days at the
    // end of a Maliki year are always computed, since their count depends on
    // where the next year begins.
    if (memo.valid && memo.entry.status == Valid && day == memo.day + 1 &&
        (e.kind == Uighur || e.kind == Maliki)) {
        const CalendarDate& last = memo.entry.date;
        const int surely = e.kind == Uighur ? 29 : (last.month <= 12 ? 30 : 0);
        if (last.day < surely) {
            memo.day = day;
            memo.entry.date.day = last.day + 1;
            e = memo.entry;
            return;
        }
    }
    std::int32_t d = 0, m = 0, y = 0;
    dayToDate(s_, e.kind, day, d, m, y);
    e.status = s_.status;
    e.date = {d, m, y};
    e.hebrewYearLength = s_.hebrewYearLength;
    e.malikiLeapFlag = s_.malikiLeapFlag;
    e.uighurLeapFlag = s_.uighurLeapFlag;
    if (e.kind == Uighur || e.kind == Maliki) {
        memo.valid = true;
        memo.day = day;
        memo.entry = e;
    }
}

bool Converter::convert(const ParsedInput& input, Conversion& c) {
    JulianDay day = 0;
    c.entries.clear();
    if (!toDay(input, day, c.status, c.error)) {
        c.ok = false;
        return false;
    }
    convertDay(day, c);
    return true;
}

void Converter::convertDay(JulianDay day, Conversion& c) {
    c.ok = true;
    c.day = day;
    c.status = Valid;
    c.error.clear();
    c.entries = shown_;
    for (std::size_t i = 0; i < c.entries.size(); ++i)
        convertEntry(day, c.entries[i], memos_[i]);
}

}  // namespace vesk::convert
