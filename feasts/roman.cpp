// Roman dates both ways, their text and its reading.
#include "vesk/roman.h"

#include <array>

#include "feasts/internal.h"
#include "vesk/detail/ascii.h"

namespace vesk {
inline namespace v1 {

namespace {

constexpr int monthLength(int month, bool leap) noexcept {
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap ? 29 : lengths[month - 1];
}
constexpr int nonesOf(int month) noexcept {
    return month == 3 || month == 5 || month == 7 || month == 10 ? 7 : 5;
}
constexpr int idesOf(int month) noexcept {
    return nonesOf(month) + 8;
}

constexpr std::array<std::string_view, 12> monthAbbreviations = {"Ian.",  "Feb.", "Mart.", "Apr.",
                                                                 "Mai.",  "Iun.", "Iul.",  "Aug.",
                                                                 "Sept.", "Oct.", "Nov.",  "Dec."};
constexpr std::array<std::string_view, 12> monthPrefixes = {
    "ian", "feb", "mar", "apr", "mai", "iun", "iul", "aug", "sep", "oct", "nov", "dec"};

bool validMark(RomanMark m) noexcept {
    return m == RomanMark::kalends || m == RomanMark::nones || m == RomanMark::ides;
}

}  // namespace

bool roman_date(int month, int day, bool leap, RomanDate& out) noexcept {
    if (month < 1 || month > 12 || day < 1 || day > monthLength(month, leap)) return false;
    const int nones = nonesOf(month), ides = idesOf(month);
    RomanDate r;
    if (day == 1) {
        r = RomanDate{RomanMark::kalends, 1, month, false};
    } else if (day <= nones) {
        r = RomanDate{RomanMark::nones, nones - day + 1, month, false};
    } else if (day <= ides) {
        r = RomanDate{RomanMark::ides, ides - day + 1, month, false};
    } else if (month == 2 && leap) {
        // 24 February is the doubled sixth day before the Kalends of March.
        if (day == 24)
            r = RomanDate{RomanMark::kalends, 6, 3, true};
        else
            r = RomanDate{RomanMark::kalends, day < 24 ? 30 - day : 31 - day, 3, false};
    } else {
        r = RomanDate{RomanMark::kalends, monthLength(month, leap) - day + 2, month % 12 + 1,
                      false};
    }
    out = r;
    return true;
}

RomanDayResult roman_to_julian(RomanDate r, bool leap) noexcept {
    RomanDayResult bad;
    if (!validMark(r.mark) || r.month < 1 || r.month > 12 || r.count < 1 || r.count > 20)
        return bad;
    if (r.bissextile) {
        if (r.mark != RomanMark::kalends || r.month != 3 || r.count != 6) return bad;
        if (!leap) return RomanDayResult{Status::not_leap_year, 2, 24};
        return RomanDayResult{Status::valid, 2, 24};
    }
    const int n = r.count;
    switch (r.mark) {
        case RomanMark::nones: {
            const int day = nonesOf(r.month) - n + 1;
            return day >= 2 || n == 1 ? RomanDayResult{Status::valid, r.month, day} : bad;
        }
        case RomanMark::ides: {
            const int day = idesOf(r.month) - n + 1;
            return day > nonesOf(r.month) ? RomanDayResult{Status::valid, r.month, day} : bad;
        }
        case RomanMark::kalends:
            break;
    }
    if (n == 1) return RomanDayResult{Status::valid, r.month, 1};
    const int before = r.month == 1 ? 12 : r.month - 1;
    // In a leap February the days after the bissextile day count one more.
    const int day =
        before == 2 && leap ? (n >= 7 ? 30 - n : 31 - n) : monthLength(before, leap) - n + 2;
    return day > idesOf(before) ? RomanDayResult{Status::valid, before, day} : bad;
}

namespace {

void appendNumeral(int n, std::string& out) {
    constexpr struct {
        int value;
        std::string_view text;
    } steps[] = {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    for (const auto& s : steps)
        for (; n >= s.value; n -= s.value)
            out += s.text;
}

}  // namespace

bool roman_text(RomanDate r, std::string& out) noexcept {
    out.clear();
    // A date some year has: the leap year holds them all.
    if (!roman_to_julian(r, true).ok()) return false;
    try {
        if (r.bissextile)
            out += "a.d. bis VI ";
        else if (r.count == 2)
            out += "prid. ";
        else if (r.count > 2) {
            out += "a.d. ";
            appendNumeral(r.count, out);
            out += ' ';
        }
        out += r.mark == RomanMark::kalends ? "Kal. "
               : r.mark == RomanMark::nones ? "Non. "
                                            : "Id. ";
        out += monthAbbreviations[r.month - 1];
    } catch (...) {
        out.clear();
        return false;
    }
    return true;
}

namespace {

// The words of a text: runs of letters and digits, each with its place.
struct Word {
    std::string_view text;
    std::size_t end = 0;  // offset past it in the whole text
};

constexpr bool isWordChar(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The next word at or after pos; empty at the end. Dots and blanks separate.
Word nextWord(std::string_view text, std::size_t pos) noexcept {
    while (pos < text.size() && (text[pos] == '.' || text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && isWordChar(text[pos]))
        ++pos;
    return Word{text.substr(start, pos - start), pos};
}

bool is(std::string_view word, std::string_view lower) noexcept {
    return detail::ascii_iequal(word, lower);
}

bool startsWith(std::string_view word, std::string_view lower) noexcept {
    return word.size() >= lower.size() && detail::ascii_iequal(word.substr(0, lower.size()), lower);
}

// A Roman numeral of i, v, x (a final j for i) or digits, 1..30; 0 if not.
int readCount(std::string_view w) noexcept {
    if (w.empty() || w.size() > 6) return 0;
    if (w[0] >= '0' && w[0] <= '9') {
        int n = 0;
        for (char c : w) {
            if (c < '0' || c > '9') return 0;
            n = n * 10 + (c - '0');
        }
        return n >= 1 && n <= 30 ? n : 0;
    }
    int total = 0, last = 0;
    for (std::size_t i = w.size(); i-- > 0;) {
        const char c = detail::ascii_lower(w[i]);
        int v = c == 'i' ? 1 : c == 'v' ? 5 : c == 'x' ? 10 : 0;
        if (c == 'j' && i + 1 == w.size()) v = 1;
        if (v == 0) return 0;
        total += v < last ? -v : v;
        if (v > last) last = v;
    }
    return total >= 1 && total <= 30 ? total : 0;
}

bool readMark(std::string_view w, RomanMark& m) noexcept {
    if (startsWith(w, "kal") || startsWith(w, "cal") || is(w, "kl"))
        return m = RomanMark::kalends, true;
    if (startsWith(w, "non")) return m = RomanMark::nones, true;
    if (is(w, "id") || startsWith(w, "idu") || startsWith(w, "idib"))
        return m = RomanMark::ides, true;
    return false;
}

int readMonth(std::string_view w) noexcept {
    if (w.size() < 3) return 0;
    std::array<char, 3> p{};
    for (int i = 0; i < 3; ++i) {
        char c = detail::ascii_lower(w[i]);
        if (c == 'j') c = 'i';
        p[i] = c;
    }
    const std::string_view prefix(p.data(), 3);
    for (int i = 0; i < 12; ++i)
        if (prefix == monthPrefixes[i]) return i + 1;
    if (prefix == "may") return 5;
    return 0;
}

std::string_view trimmed(std::string_view s) noexcept {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == ','))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

bool parse_roman_date(std::string_view text, RomanDate& out, std::string_view& rest) noexcept {
    std::size_t pos = 0;
    Word w = nextWord(text, pos);
    RomanDate r;
    r.count = 1;
    bool counted = false;
    if (is(w.text, "a")) {
        const Word d = nextWord(text, w.end);
        if (!is(d.text, "d")) return false;
        w = nextWord(text, d.end);
    } else if (is(w.text, "ad")) {
        w = nextWord(text, w.end);
    } else if (is(w.text, "ante")) {
        const Word d = nextWord(text, w.end);
        if (!is(d.text, "diem")) return false;
        w = nextWord(text, d.end);
    }
    if (is(w.text, "bis")) {
        r.bissextile = true;
        w = nextWord(text, w.end);
    }
    if (is(w.text, "prid") || is(w.text, "pridie") || is(w.text, "pr")) {
        if (r.bissextile) return false;
        r.count = 2;
        counted = true;
        w = nextWord(text, w.end);
    } else if (const int n = readCount(w.text); n > 0) {
        r.count = n;
        counted = true;
        w = nextWord(text, w.end);
        if (is(w.text, "bis")) {
            if (r.bissextile) return false;
            r.bissextile = true;
            w = nextWord(text, w.end);
        }
    }
    if (r.bissextile && !counted) return false;
    if (!readMark(w.text, r.mark)) return false;
    const Word month = nextWord(text, w.end);
    r.month = readMonth(month.text);
    if (r.month == 0) return false;
    std::size_t end = month.end;
    if (end < text.size() && text[end] == '.') ++end;
    if (!roman_to_julian(r, true).ok()) return false;
    out = r;
    rest = trimmed(text.substr(end));
    return true;
}

}  // namespace v1
}  // namespace vesk
