#include "tools/vesk_convert/converter.h"

#include <algorithm>
#include <span>

#include "vesk/batch.h"

namespace vesk::convert {

std::vector<Variant> shownVariants(const Options& options) {
    std::vector<Calendar> calendars = options.calendars;
    std::vector<std::uint8_t> own = options.shownVariants;
    if (calendars.empty()) {
        for (int k = 0; k < calendar_count; ++k)
            calendars.push_back(static_cast<Calendar>(k));
        // A column of a CSV file read in a region of the Western calendar
        // shows that region too.
        if (options.csvColumn && options.from == Calendar::western) {
            calendars.push_back(Calendar::western);
            own.assign(calendars.size(), 0);
            own.back() = options.variants[static_cast<std::size_t>(Calendar::western)];
        }
    }
    own.resize(calendars.size());
    std::vector<Variant> shown;
    bool everyRegion = false;
    for (std::size_t i = 0; i < calendars.size(); ++i) {
        const Calendar c = calendars[i];
        // The day number is every record's own field.
        if (c == Calendar::day_number) continue;
        if (c == Calendar::western && options.allVariants) {
            // Every region once, where the first is named.
            if (everyRegion) continue;
            everyRegion = true;
        }
        const std::uint8_t chosen =
            own[i] != 0 ? own[i] : options.variants[static_cast<std::size_t>(c)];
        const int first = options.allVariants ? 1 : chosen;
        const int last = options.allVariants ? variant_count(c) : chosen;
        for (int n = first; n <= last; ++n)
            shown.push_back(Variant{c, static_cast<std::uint8_t>(n)});
    }
    return shown;
}

Converter::Converter(const Options& options)
    : shown_(shownVariants(options)), memos_(shown_.size()) {}

void Converter::expectRange(Day first, Day last, std::int64_t step) {
    ranged_ = first <= last && step > 0;
    next_ = first;
    last_ = last;
    step_ = step;
    blockDays_.clear();
    taken_ = 0;
    // The Western calendar has no batch call; the astronomical ones keep
    // their memo of the day before, which a batch would not.
    blockSlot_.assign(shown_.size(), -1);
    std::int32_t slots = 0;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const Calendar c = shown_[i].calendar;
        if (c != Calendar::western && c != Calendar::uighur && c != Calendar::maliki)
            blockSlot_[i] = slots++;
    }
    const std::size_t cells = static_cast<std::size_t>(slots) * Block;
    dayColumn_.resize(cells);
    monthColumn_.resize(cells);
    yearColumn_.resize(cells);
    statusColumn_.resize(cells);
    leapColumn_ = std::make_unique<bool[]>(cells);
    lengthColumn_.resize(cells);
}

void Converter::convertBlock() {
    blockDays_.clear();
    taken_ = 0;
    for (std::int64_t d = next_; d <= last_ && blockDays_.size() < Block; d += step_)
        blockDays_.push_back(static_cast<Day>(d));
    const std::size_t n = blockDays_.size();
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (blockSlot_[i] < 0) continue;
        const std::size_t at = static_cast<std::size_t>(blockSlot_[i]) * Block;
        DateColumns columns{std::span(dayColumn_).subspan(at, n),
                            std::span(monthColumn_).subspan(at, n),
                            std::span(yearColumn_).subspan(at, n),
                            std::span(statusColumn_).subspan(at, n),
                            std::span(leapColumn_.get() + at, n),
                            {},
                            {}};
        if (shown_[i].calendar == Calendar::hebrew)
            columns.hebrew_year_length = std::span(lengthColumn_).subspan(at, n);
        (void)to_dates(shown_[i], blockDays_, columns);
    }
}

void Converter::convertEntry(Day day, DateEntry& e, Memo& memo) {
    const Calendar c = e.variant.calendar;
    if (c == Calendar::western) {
        const WesternDateResult w = western_to_date(e.variant.number, day);
        e.result = DateResult{};
        e.result.status = w.status;
        e.result.date = w.value.date;
        e.result.facts.leap = w.ok() && is_leap_year(e.variant, w.value.date.year);
        e.historicalYear = w.value.historical_year;
        e.style = w.value.style;
        return;
    }
    // A day shortly after a known day of an astronomical calendar lies in the
    // same month while the month surely goes on: Uighur months have 29 or 30
    // days, the twelve Maliki months 30. The epagomenal days at the end of a
    // Maliki year are always computed, since their count depends on where
    // the next year begins.
    if (memo.valid && day > memo.day && day - memo.day < 31) {
        const Date& last = memo.result.date;
        const int surely = c == Calendar::uighur ? 29 : (last.month <= 12 ? 30 : 0);
        if (last.day + (day - memo.day) <= surely) {
            memo.result.date.day += day - memo.day;
            memo.day = day;
            e.result = memo.result;
            return;
        }
    }
    e.result = to_date(e.variant, day);
    if ((c == Calendar::uighur || c == Calendar::maliki) && e.result.ok()) {
        memo.valid = true;
        memo.day = day;
        memo.result = e.result;
    } else {
        memo.valid = false;
    }
}

bool Converter::convert(const ParseResult& input, Conversion& c) {
    c.entries = {};
    if (!input.ok()) {
        c.ok = false;
        c.status = input.date_status;
        c.error = input.message;
        return false;
    }
    convertDay(input.day, c);
    return true;
}

void Converter::convertDay(Day day, Conversion& c) {
    c.ok = true;
    c.day = day;
    c.status = Status::valid;
    if (!c.error.empty()) c.error.clear();
    const std::size_t n = shown_.size();
    if (ranged_ && day == next_) {
        if (taken_ == blockDays_.size()) convertBlock();
        next_ += step_;
        ranged_ = next_ <= last_;
        const std::size_t k = taken_++;
        if (k % Chunk == 0) fillChunk(k);
        c.entries = std::span<const DateEntry>(chunk_.data() + (k % Chunk) * n, n);
        return;
    }
    c.held.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        DateEntry& e = c.held[i];
        e.variant = shown_[i];
        convertEntry(day, e, memos_[i]);
    }
    c.entries = c.held;
}

void Converter::fillChunk(std::size_t k) {
    const std::size_t n = shown_.size();
    const std::size_t days = std::min(Chunk, blockDays_.size() - k);
    chunk_.resize(Chunk * n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t slot = blockSlot_[i];
        const Variant v = shown_[i];
        DateEntry* e = chunk_.data() + i;
        if (slot < 0) {
            // In the order of the days, as the memo needs.
            for (std::size_t j = 0; j < days; ++j, e += n) {
                e->variant = v;
                convertEntry(blockDays_[k + j], *e, memos_[i]);
            }
            continue;
        }
        const std::size_t at = static_cast<std::size_t>(slot) * Block + k;
        const bool hebrew = v.calendar == Calendar::hebrew;
        for (std::size_t j = 0; j < days; ++j, e += n) {
            e->variant = v;
            if (statusColumn_[at + j] != Status::valid) {
                // What a refused day holds beside its status is the single call's.
                e->result = to_date(v, blockDays_[k + j]);
                continue;
            }
            e->result.status = Status::valid;
            e->result.date = Date{dayColumn_[at + j], monthColumn_[at + j], yearColumn_[at + j]};
            e->result.facts =
                YearFacts{leapColumn_[at + j], 0, hebrew ? lengthColumn_[at + j] : std::int16_t{0}};
        }
    }
}

}  // namespace vesk::convert
