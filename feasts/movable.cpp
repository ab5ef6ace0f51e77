// The movable feasts: their names, their days counted from Easter, a year's
// table of them, and the name of each Sunday of the church's year.
#include <array>

#include "feasts/internal.h"
#include "vesk/detail/ascii.h"
#include "vesk/western.h"

namespace vesk {
inline namespace v1 {

namespace {

using namespace feasts;

struct MovableRow {
    std::string_view key;
    std::string_view name;
    std::string_view latin;
    int fromEaster;  // days from Easter; Advent Sunday counts from Christmas
};

constexpr std::array<MovableRow, movable_count> movableRows{{
    {"septuagesima", "Septuagesima Sunday", "Dominica in Septuagesima", -63},
    {"sexagesima", "Sexagesima Sunday", "Dominica in Sexagesima", -56},
    {"quinquagesima", "Quinquagesima Sunday", "Dominica in Quinquagesima (Esto mihi)", -49},
    {"ash-wednesday", "Ash Wednesday", "Feria quarta Cinerum", -46},
    {"invocavit", "First Sunday of Lent (Invocavit)", "Dominica Invocavit (in Quadragesima)", -42},
    {"reminiscere", "Second Sunday of Lent (Reminiscere)", "Dominica Reminiscere", -35},
    {"oculi", "Third Sunday of Lent (Oculi)", "Dominica Oculi", -28},
    {"laetare", "Fourth Sunday of Lent (Laetare)", "Dominica Laetare", -21},
    {"judica", "Passion Sunday (Judica)", "Dominica Judica (de Passione)", -14},
    {"palm-sunday", "Palm Sunday", "Dominica in Ramis Palmarum", -7},
    {"maundy-thursday", "Maundy Thursday", "Feria quinta in Coena Domini", -3},
    {"good-friday", "Good Friday", "Feria sexta in Parasceve", -2},
    {"holy-saturday", "Holy Saturday", "Sabbatum sanctum", -1},
    {"easter", "Easter Sunday", "Dominica Resurrectionis (Pascha)", 0},
    {"easter-monday", "Easter Monday", "Feria secunda Paschae", 1},
    {"quasimodo", "Low Sunday (Quasimodo)", "Dominica in Albis (Quasimodo geniti)", 7},
    {"misericordia", "Second Sunday after Easter (Misericordia)", "Dominica Misericordia Domini",
     14},
    {"jubilate", "Third Sunday after Easter (Jubilate)", "Dominica Jubilate", 21},
    {"cantate", "Fourth Sunday after Easter (Cantate)", "Dominica Cantate", 28},
    {"rogate", "Rogation Sunday (Rogate)", "Dominica Rogate (Vocem jucunditatis)", 35},
    {"ascension", "Ascension Day", "Ascensio Domini", 39},
    {"exaudi", "Sunday after Ascension (Exaudi)", "Dominica Exaudi", 42},
    {"pentecost", "Whitsunday (Pentecost)", "Dominica Pentecostes", 49},
    {"whit-monday", "Whit Monday", "Feria secunda Pentecostes", 50},
    {"trinity", "Trinity Sunday", "Dominica sanctae Trinitatis", 56},
    {"corpus-christi", "Corpus Christi", "Festum Corporis Christi", 60},
    {"advent-sunday", "Advent Sunday", "Dominica prima Adventus", 0},
}};

const MovableRow* rowOf(Movable f) noexcept {
    const auto i = static_cast<unsigned>(f);
    return i < movableRows.size() ? &movableRows[i] : nullptr;
}

// Easter and Christmas of a year of a reckoning, or of a region.
struct YearAnchors {
    Status status = Status::not_representable;
    Reckoning reckoning = Reckoning::julian;
    Day easter = 0;
    Day christmas = 0;
    Day epiphany = 0;  // of the same January
    bool ok() const noexcept { return status == Status::valid; }
};

YearAnchors anchors(Reckoning r, std::int32_t year) noexcept {
    YearAnchors a;
    if (!isReckoning(r)) return a;
    a.reckoning = r;
    const DayResult e = easter(r, year), c = dayOf(r, year, 12, 25), ep = dayOf(r, year, 1, 6);
    for (const DayResult& d : {ep, e, c}) {
        if (!d.ok()) {
            a.status = d.status;
            return a;
        }
    }
    return YearAnchors{Status::valid, r, e.day, c.day, ep.day};
}

YearAnchors regionAnchors(int region, std::int32_t year) noexcept {
    Reckoning r;
    if (!regionReckoning(region, year, r)) return {};
    YearAnchors a = anchors(r, year);
    if (!a.ok()) return a;
    // Christmas and Epiphany as the region kept them that year.
    const DayResult c = regionDayOf(region, year, 12, 25), ep = regionDayOf(region, year, 1, 6);
    if (c.ok()) a.christmas = c.day;
    if (ep.ok()) a.epiphany = ep.day;
    return a;
}

}  // namespace

std::string_view movable_name(Movable f) noexcept {
    const MovableRow* r = rowOf(f);
    return r ? r->name : std::string_view{};
}
std::string_view movable_latin(Movable f) noexcept {
    const MovableRow* r = rowOf(f);
    return r ? r->latin : std::string_view{};
}
std::string_view movable_key(Movable f) noexcept {
    const MovableRow* r = rowOf(f);
    return r ? r->key : std::string_view{};
}

namespace {

// Equal but for ASCII case, blanks and hyphens taken as one kind.
bool sameWords(std::string_view a, std::string_view b) noexcept {
    auto norm = [](char c) {
        c = detail::ascii_lower(c);
        return c == '-' || c == '_' ? ' ' : c;
    };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (norm(a[i]) != norm(b[i])) return false;
    return true;
}

// A few names historians write beside the table's.
struct MovableAlias {
    std::string_view text;
    Movable feast;
};
constexpr MovableAlias movableAliases[] = {
    {"quadragesima", Movable::invocavit},
    {"esto mihi", Movable::quinquagesima},
    {"shrove sunday", Movable::quinquagesima},
    {"passion sunday", Movable::judica},
    {"palm sunday", Movable::palm_sunday},
    {"palmarum", Movable::palm_sunday},
    {"dominica in ramis palmarum", Movable::palm_sunday},
    {"low sunday", Movable::quasimodo},
    {"rogation sunday", Movable::rogate},
    {"ascension", Movable::ascension},
    {"ascension day", Movable::ascension},
    {"holy thursday", Movable::ascension},
    {"whitsunday", Movable::pentecost},
    {"whit sunday", Movable::pentecost},
    {"pentecost", Movable::pentecost},
    {"trinity sunday", Movable::trinity},
    {"easter day", Movable::easter},
    {"easter sunday", Movable::easter},
    {"pascha", Movable::easter},
    {"good friday", Movable::good_friday},
    {"maundy thursday", Movable::maundy_thursday},
    {"ash wednesday", Movable::ash_wednesday},
    {"advent", Movable::advent_sunday},
    {"first sunday of advent", Movable::advent_sunday},
};

}  // namespace

bool parse_movable(std::string_view text, Movable& out) noexcept {
    for (std::size_t i = 0; i < movableRows.size(); ++i) {
        const MovableRow& r = movableRows[i];
        if (sameWords(text, r.key) || sameWords(text, r.name) || sameWords(text, r.latin)) {
            out = static_cast<Movable>(i);
            return true;
        }
    }
    for (const MovableAlias& a : movableAliases)
        if (sameWords(text, a.text)) return out = a.feast, true;
    return false;
}

namespace {

DayResult feastOf(const YearAnchors& a, Movable f) noexcept {
    const MovableRow* row = rowOf(f);
    if (row == nullptr || a.status != Status::valid) return DayResult{a.status, 0};
    if (f == Movable::advent_sunday) return dayIn(adventSunday(a.christmas));
    return dayIn(std::int64_t{a.easter} + row->fromEaster);
}

FeastYear tableOf(const YearAnchors& a, std::int32_t year) noexcept {
    FeastYear t;
    t.year = year;
    t.reckoning = a.reckoning;
    t.status = a.status;
    if (a.status != Status::valid) return t;
    for (int i = 0; i < movable_count; ++i) {
        const DayResult d = feastOf(a, static_cast<Movable>(i));
        if (!d.ok()) {
            t.status = d.status;
            return t;
        }
        t.days[i] = d.day;
    }
    const Day septuagesima = t[Movable::septuagesima];
    const Day firstAfterEpiphany = a.epiphany + 7 - (weekday(a.epiphany) + 1) % 7;
    t.sundays_after_epiphany = (septuagesima - firstAfterEpiphany) / 7;
    t.sundays_after_trinity = (t[Movable::advent_sunday] - t[Movable::trinity]) / 7 - 1;
    return t;
}

// The Sunday name of a day from the anchors of its year and of the year
// before (for the Sundays after Christmas).
SundayName nameOf(const YearAnchors& a, const YearAnchors& before, Day day) noexcept {
    SundayName n;
    if (weekday(day) != 6 || !a.ok()) return n;
    const Day e = a.easter;
    const Day septuagesima = e - 63, trinity = e + 56, advent = adventSunday(a.christmas);
    if (day >= septuagesima && day <= trinity) {
        for (int i = 0; i < movable_count; ++i) {
            if (movableRows[i].fromEaster % 7 == 0 &&
                i != static_cast<int>(Movable::advent_sunday) &&
                e + movableRows[i].fromEaster == day) {
                n.kind = SundayKind::movable;
                n.feast = static_cast<Movable>(i);
                return n;
            }
        }
        return n;
    }
    if (day > trinity && day < advent) {
        n.kind = SundayKind::after_pentecost;
        n.number = (day - (e + 49)) / 7;
        return n;
    }
    if (day >= advent && day < a.christmas) {
        n.kind = SundayKind::advent;
        n.number = (day - advent) / 7 + 1;
        return n;
    }
    // Christmas on a Sunday is Christmas.
    if (day == a.christmas) return n;
    if (day > a.christmas) {
        n.kind = SundayKind::after_christmas;
        n.number = (day - a.christmas - 1) / 7 + 1;
        return n;
    }
    // January to Septuagesima.
    if (day > a.epiphany) {
        n.kind = SundayKind::after_epiphany;
        n.number = (day - a.epiphany - 1) / 7 + 1;
        return n;
    }
    if (before.ok() && day > before.christmas) {
        n.kind = SundayKind::after_christmas;
        n.number = (day - before.christmas - 1) / 7 + 1;
    }
    return n;
}

}  // namespace

DayResult movable_feast(Reckoning r, std::int32_t year, Movable f) noexcept {
    return feastOf(anchors(r, year), f);
}

DayResult western_movable_feast(int region, std::int32_t year, Movable f) noexcept {
    return feastOf(regionAnchors(region, year), f);
}

FeastYear feast_year(Reckoning r, std::int32_t year) noexcept {
    return tableOf(anchors(r, year), year);
}

FeastYear western_feast_year(int region, std::int32_t year) noexcept {
    FeastYear t = tableOf(regionAnchors(region, year), year);
    return t;
}

SundayName sunday_name(Reckoning r, Day day) noexcept {
    const DateResult d = dateOf(r, day);
    if (!isReckoning(r) || !d.ok()) return {};
    const std::int32_t y = d.date.year;
    return nameOf(anchors(r, y), y > INT32_MIN ? anchors(r, y - 1) : YearAnchors{}, day);
}

SundayName western_sunday_name(int region, Day day) noexcept {
    const WesternDateResult d = western_to_date(region, day);
    if (!d.ok()) return {};
    const std::int32_t y = d.value.date.year;
    return nameOf(regionAnchors(region, y), regionAnchors(region, y - 1), day);
}

}  // namespace v1
}  // namespace vesk
