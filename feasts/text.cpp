// The texts of the feasts: expressions read, Sunday names and a day's
// expressions written.
#include <array>

#include "feasts/internal.h"
#include "feasts/words.h"
#include "vesk/detail/ascii.h"

namespace vesk {
inline namespace v1 {

namespace {

using namespace feasts;

constexpr std::size_t textCapacity = 256;
constexpr int tokenCapacity = 32;

// The text in lower case, dots dropped, commas made blanks, split in words.
struct Words {
    char buffer[textCapacity];
    std::string_view word[tokenCapacity];
    int count = 0;
};

bool split(std::string_view text, Words& w) noexcept {
    if (text.size() >= textCapacity) return false;
    std::size_t n = 0;
    for (char c : text) {
        if (c == '.') continue;
        c = detail::ascii_lower(c);
        if (c == ',' || c == '\t' || c == '\n' || c == '\r') c = ' ';
        w.buffer[n++] = c;
    }
    std::size_t pos = 0;
    w.count = 0;
    while (pos < n) {
        while (pos < n && w.buffer[pos] == ' ')
            ++pos;
        const std::size_t start = pos;
        while (pos < n && w.buffer[pos] != ' ')
            ++pos;
        if (pos == start) break;
        if (w.count == tokenCapacity) return false;
        w.word[w.count++] = std::string_view(w.buffer + start, pos - start);
    }
    return true;
}

bool readNumber(std::string_view t, std::int64_t& out) noexcept {
    if (t.empty() || t.size() > 9) return false;
    std::int64_t n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    out = n;
    return true;
}

// The year at the end: "1352", "1352 ad", "ad 1352", "44 bc". Removes its
// words from the count.
bool readYear(Words& w, std::int32_t& year) noexcept {
    std::int64_t n = 0;
    int c = w.count;
    if (c >= 2 && (w.word[c - 1] == "bc" || w.word[c - 1] == "bce") &&
        readNumber(w.word[c - 2], n)) {
        if (n < 1) return false;
        year = static_cast<std::int32_t>(1 - n);
        w.count -= 2;
        return true;
    }
    if (c >= 2 && (w.word[c - 1] == "ad" || w.word[c - 1] == "ce") &&
        readNumber(w.word[c - 2], n)) {
        w.count -= 2;
    } else if (c >= 1 && readNumber(w.word[c - 1], n)) {
        w.count -= 1;
        if (w.count >= 1 && (w.word[w.count - 1] == "ad" || w.word[w.count - 1] == "anno"))
            --w.count;
    } else {
        return false;
    }
    year = static_cast<std::int32_t>(n);
    return true;
}

int readOrdinal(std::string_view t) noexcept {
    constexpr std::string_view words[] = {"first", "second",  "third",  "fourth", "fifth",
                                          "sixth", "seventh", "eighth", "ninth",  "tenth"};
    for (int i = 0; i < 10; ++i)
        if (t == words[i]) return i + 1;
    // "1st", "22nd", "3rd", "27th".
    if (t.size() < 3 || t.size() > 4) return 0;
    const std::string_view suffix = t.substr(t.size() - 2);
    if (suffix != "st" && suffix != "nd" && suffix != "rd" && suffix != "th") return 0;
    std::int64_t n = 0;
    if (!readNumber(t.substr(0, t.size() - 2), n) || n < 1 || n > 53) return 0;
    return static_cast<int>(n);
}

// A weekday of one or two words at word i; the count of words read, 0 if none.
int readWeekday(const Words& w, int i, int& weekday) noexcept {
    constexpr std::string_view english[] = {"monday", "tuesday",  "wednesday", "thursday",
                                            "friday", "saturday", "sunday"};
    constexpr std::string_view shortNames[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    constexpr std::string_view feria[] = {"secunda", "tertia", "quarta", "quinta", "sexta"};
    if (i >= w.count) return 0;
    const std::string_view t = w.word[i];
    for (int d = 0; d < 7; ++d)
        if (t == english[d] || t == shortNames[d]) return weekday = d, 1;
    if (t == "dominica" || t == "die dominica") return weekday = 6, 1;
    if (t == "sabbato" || t == "sabbatum") return weekday = 5, 1;
    if (t == "feria" && i + 1 < w.count)
        for (int d = 0; d < 5; ++d)
            if (w.word[i + 1] == feria[d]) return weekday = d, 2;
    return 0;
}

bool isWord(const Words& w, int i, std::string_view t) noexcept {
    return i < w.count && w.word[i] == t;
}

// The feast named by words from..count.
bool readFeast(const Words& w, int from, FeastRef& out) noexcept {
    if (from >= w.count) return false;
    char joined[textCapacity];
    std::size_t n = 0;
    for (int i = from; i < w.count; ++i) {
        if (n) joined[n++] = ' ';
        for (char c : w.word[i])
            joined[n++] = c;
    }
    const std::string_view name(joined, n);
    Movable m;
    if (parse_movable(name, m)) return out = FeastRef{true, static_cast<int>(m)}, true;
    // Latin genitives of the movable feasts after "in crastino", "post".
    constexpr struct {
        std::string_view text;
        Movable feast;
    } latin[] = {{"paschae", Movable::easter},
                 {"pasche", Movable::easter},
                 {"pentecostes", Movable::pentecost},
                 {"trinitatis", Movable::trinity},
                 {"ascensionis", Movable::ascension},
                 {"ascensionis domini", Movable::ascension},
                 {"corporis christi", Movable::corpus_christi}};
    for (const auto& l : latin)
        if (name == l.text) return out = FeastRef{true, static_cast<int>(l.feast)}, true;
    const int f = find_fixed_feast(name);
    if (f >= 0) return out = FeastRef{false, f}, true;
    return false;
}

}  // namespace

bool parse_feast_expression(std::string_view text, FeastExpression& out) noexcept {
    Words w;
    if (!split(text, w)) return false;
    FeastExpression e;
    if (!readYear(w, e.year)) return false;
    int i = 0;
    if (isWord(w, i, "the") || isWord(w, i, "on")) ++i;
    if (isWord(w, i, "the")) ++i;
    // A feast's own name first: "Second Sunday after Easter (Misericordia)".
    if (readFeast(w, i, e.feast)) {
        out = e;
        return true;
    }
    auto relationOf = [&](std::string_view t) -> int {
        if (t == "eve" || t == "vigil" || t == "vigilia") return static_cast<int>(Relation::eve);
        if (t == "morrow" || t == "crastino" || t == "crastinum")
            return static_cast<int>(Relation::morrow);
        if (t == "octave" || t == "octaves" || t == "utas" || t == "octava" || t == "octavis" ||
            t == "octabis")
            return static_cast<int>(Relation::octave);
        return -1;
    };
    if (isWord(w, i, "in")) {
        // "in vigilia", "in crastino", "in octavis" and a Latin feast name.
        const int r = relationOf(i + 1 < w.count ? w.word[i + 1] : std::string_view{});
        if (r < 0) return false;
        e.relation = static_cast<Relation>(r);
        i += 2;
    } else if (const int r = relationOf(i < w.count ? w.word[i] : std::string_view{}); r >= 0) {
        e.relation = static_cast<Relation>(r);
        ++i;
        if (isWord(w, i, "of")) ++i;
    } else if (isWord(w, i, "day") && (isWord(w, i + 1, "after") || isWord(w, i + 1, "before"))) {
        e.relation = isWord(w, i + 1, "after") ? Relation::morrow : Relation::eve;
        i += 2;
    } else {
        int weekday = 0;
        int ordinal = readOrdinal(i < w.count ? w.word[i] : std::string_view{});
        const int at = ordinal ? i + 1 : i;
        if (const int n = readWeekday(w, at, weekday); n > 0) {
            int k = at + n;
            if (isWord(w, k, "next")) ++k;
            const bool after = isWord(w, k, "after") || isWord(w, k, "post");
            const bool before = isWord(w, k, "before") || isWord(w, k, "ante");
            if (after || before) {
                ++k;
                if (isWord(w, k, "proximam") || isWord(w, k, "next")) ++k;
                e.relation = after ? Relation::after : Relation::before;
                e.weekday = weekday;
                e.ordinal = ordinal ? ordinal : 1;
                i = k;
            }
            // Else the words begin the feast's name ("First Sunday of Lent",
            // "Dominica in Ramis Palmarum").
        }
    }
    if (isWord(w, i, "the") && i + 1 < w.count) ++i;
    if (!readFeast(w, i, e.feast)) return false;
    out = e;
    return true;
}

namespace {

void appendNumber(std::string& out, int n) {
    char digits[12];
    int k = 0;
    do {
        digits[k++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 && k < 12);
    while (k > 0)
        out += digits[--k];
}

void appendOrdinal(std::string& out, int n) {
    appendNumber(out, n);
    const int tens = n % 100, units = n % 10;
    if (tens >= 11 && tens <= 13)
        out += "th";
    else
        out += units == 1 ? "st" : units == 2 ? "nd" : units == 3 ? "rd" : "th";
}

void appendNumeral(std::string& out, int n) {
    constexpr struct {
        int value;
        std::string_view text;
    } steps[] = {{50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    for (const auto& s : steps)
        for (; n >= s.value; n -= s.value)
            out += s.text;
}

void appendSunday(std::string& out, SundayName n, bool latin) {
    switch (n.kind) {
        case SundayKind::none:
            break;
        case SundayKind::movable:
            out += latin ? movable_latin(n.feast) : movable_name(n.feast);
            break;
        case SundayKind::after_epiphany:
            if (latin) {
                out += "Dominica ";
                appendNumeral(out, n.number);
                out += " post Epiphaniam";
            } else {
                appendOrdinal(out, n.number);
                out += " Sunday after Epiphany";
            }
            break;
        case SundayKind::after_pentecost:
            if (latin) {
                out += "Dominica ";
                appendNumeral(out, n.number);
                out += " post Pentecosten";
            } else {
                appendOrdinal(out, n.after_trinity());
                out += " Sunday after Trinity";
            }
            break;
        case SundayKind::advent:
            if (latin) {
                out += "Dominica ";
                appendNumeral(out, n.number);
                out += " Adventus";
            } else {
                appendOrdinal(out, n.number);
                out += " Sunday of Advent";
            }
            break;
        case SundayKind::after_christmas:
            if (latin) {
                out += "Dominica ";
                appendNumeral(out, n.number);
                out += " post Nativitatem";
            } else {
                appendOrdinal(out, n.number);
                out += " Sunday after Christmas";
            }
            break;
    }
}

constexpr std::string_view weekdayNames[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                              "Friday", "Saturday", "Sunday"};

}  // namespace

std::string_view feast_name(FeastRef f, bool latin) noexcept {
    if (!f.valid()) return {};
    if (f.movable) {
        const auto m = static_cast<Movable>(f.index);
        return latin ? movable_latin(m) : movable_name(m);
    }
    const FixedFeast x = fixed_feast(f.index);
    return latin ? x.latin : x.name;
}

bool sunday_name_text(SundayName n, bool latin, std::string& out) noexcept {
    out.clear();
    if (n.kind == SundayKind::none) return false;
    try {
        appendSunday(out, n, latin);
    } catch (...) {
        out.clear();
        return false;
    }
    return !out.empty();
}

bool day_feasts_text(const DayFeasts& f, Day day, std::string& out) noexcept {
    out.clear();
    if (!f.ok()) return false;
    try {
        for (int i = 0; i < f.on_count && i < 4; ++i) {
            out += feast_name(f.on[i], false);
            out += '\n';
        }
        // A movable Sunday's name is already among the feasts.
        if (f.sunday.kind != SundayKind::none && f.sunday.kind != SundayKind::movable) {
            appendSunday(out, f.sunday, false);
            out += '\n';
        }
        if (f.previous_day == day - 1) {
            out += "the morrow of ";
            out += feast_name(f.previous, false);
            out += '\n';
        }
        if (f.next_day == day + 1) {
            out += "the eve of ";
            out += feast_name(f.next, false);
            out += '\n';
        }
        if (f.octave_of.valid()) {
            out += "the octave of ";
            out += feast_name(f.octave_of, false);
            out += '\n';
        }
        // "Monday after", "2nd Monday after": the weeks between count.
        const std::string_view wd = weekdayNames[weekday(day)];
        const int weeksAfter = (day - f.previous_day - 1) / 7 + 1;
        const int weeksBefore = (f.next_day - day - 1) / 7 + 1;
        if (weeksAfter > 1) {
            appendOrdinal(out, weeksAfter);
            out += ' ';
        }
        out += wd;
        out += " after ";
        out += feast_name(f.previous, false);
        out += '\n';
        if (weeksBefore > 1) {
            appendOrdinal(out, weeksBefore);
            out += ' ';
        }
        out += wd;
        out += " before ";
        out += feast_name(f.next, false);
        out += '\n';
    } catch (...) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace v1
}  // namespace vesk
