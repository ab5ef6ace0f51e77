// The fixed feasts used in dating, with their names, the variants historians
// write, and where each day is given; their days in a year and on a day.
#include <array>

#include "feasts/internal.h"
#include "feasts/words.h"
#include "vesk/western.h"

namespace vesk {
inline namespace v1 {

namespace {

using namespace feasts;

constexpr std::string_view MR = "Missale Romanum (1570), Proprium de Sanctis";
constexpr std::string_view MR_BCP =
    "Missale Romanum (1570), Proprium de Sanctis; Book of Common Prayer (1662), the Kalendar";
constexpr std::string_view MR_QUARTER =
    "Missale Romanum (1570), Proprium de Sanctis; Cheney, Handbook of Dates (2000), the quarter "
    "days";
constexpr std::string_view BCP_LAMMAS =
    "Book of Common Prayer (1662), the Kalendar (Lammas Day); Missale Romanum (1570), S. Petri ad "
    "Vincula";

constexpr std::array<FixedFeast, 44> fixedFeasts{{
    {"circumcision", "Circumcision of Christ", "Circumcisio Domini", MR_BCP, 1, 1, false},
    {"epiphany", "Epiphany (Twelfth Day)", "Epiphania Domini", MR_BCP, 1, 6, false},
    {"hilary", "St Hilary", "Festum sancti Hilarii",
     "Book of Common Prayer (1662), the Kalendar; Cheney, Handbook of Dates (2000), saints' days",
     1, 13, false},
    {"conversion-of-paul", "Conversion of St Paul", "Conversio sancti Pauli", MR_BCP, 1, 25, false},
    {"candlemas", "Candlemas (Purification of the Blessed Virgin Mary)",
     "Purificatio beatae Mariae virginis", MR_BCP, 2, 2, false},
    {"matthias", "St Matthias the Apostle", "Festum sancti Mathiae apostoli", MR_BCP, 2, 24, false},
    {"gregory", "St Gregory the Great", "Festum sancti Gregorii papae", MR_BCP, 3, 12, false},
    {"lady-day", "Lady Day (Annunciation of the Blessed Virgin Mary)",
     "Annuntiatio beatae Mariae virginis", MR_QUARTER, 3, 25, true},
    {"george", "St George", "Festum sancti Georgii martyris", MR_BCP, 4, 23, false},
    {"mark", "St Mark the Evangelist", "Festum sancti Marci evangelistae", MR_BCP, 4, 25, false},
    {"philip-and-james", "St Philip and St James",
     "Festum sanctorum Philippi et Jacobi apostolorum", MR_BCP, 5, 1, false},
    {"invention-of-the-cross", "Invention of the Holy Cross", "Inventio sanctae crucis", MR_BCP, 5,
     3, false},
    {"barnabas", "St Barnabas the Apostle", "Festum sancti Barnabae apostoli", MR_BCP, 6, 11,
     false},
    {"john-the-baptist", "Midsummer Day (Nativity of St John the Baptist)",
     "Nativitas sancti Johannis Baptistae", MR_QUARTER, 6, 24, true},
    {"peter-and-paul", "St Peter and St Paul", "Festum sanctorum Petri et Pauli apostolorum", MR, 6,
     29, false},
    {"translation-of-thomas", "Translation of St Thomas Becket",
     "Translatio sancti Thomae martyris",
     "Cheney, Handbook of Dates (2000), saints' days (English usage)", 7, 7, false},
    {"swithun", "St Swithun", "Festum sancti Swithuni",
     "Book of Common Prayer (1662), the Kalendar", 7, 15, false},
    {"mary-magdalene", "St Mary Magdalene", "Festum sanctae Mariae Magdalenae", MR_BCP, 7, 22,
     false},
    {"james", "St James the Apostle", "Festum sancti Jacobi apostoli", MR_BCP, 7, 25, false},
    {"lammas", "Lammas (St Peter's Chains)", "Festum sancti Petri ad vincula", BCP_LAMMAS, 8, 1,
     false},
    {"laurence", "St Laurence", "Festum sancti Laurentii martyris", MR_BCP, 8, 10, false},
    {"assumption", "Assumption of the Blessed Virgin Mary", "Assumptio beatae Mariae virginis", MR,
     8, 15, false},
    {"bartholomew", "St Bartholomew the Apostle", "Festum sancti Bartholomaei apostoli", MR_BCP, 8,
     24, false},
    {"beheading-of-john", "Beheading of St John the Baptist",
     "Decollatio sancti Johannis Baptistae", MR_BCP, 8, 29, false},
    {"nativity-of-mary", "Nativity of the Blessed Virgin Mary", "Nativitas beatae Mariae virginis",
     MR_BCP, 9, 8, false},
    {"holy-cross", "Holy Cross Day (Exaltation of the Cross)", "Exaltatio sanctae crucis", MR_BCP,
     9, 14, false},
    {"matthew", "St Matthew the Apostle and Evangelist",
     "Festum sancti Matthaei apostoli et evangelistae", MR_BCP, 9, 21, false},
    {"michaelmas", "Michaelmas (St Michael and All Angels)", "Festum sancti Michaelis archangeli",
     MR_QUARTER, 9, 29, true},
    {"luke", "St Luke the Evangelist", "Festum sancti Lucae evangelistae", MR_BCP, 10, 18, false},
    {"simon-and-jude", "St Simon and St Jude", "Festum sanctorum Simonis et Judae apostolorum",
     MR_BCP, 10, 28, false},
    {"all-saints", "All Saints (All Hallows)", "Festum omnium sanctorum", MR_BCP, 11, 1, false},
    {"all-souls", "All Souls", "Commemoratio omnium fidelium defunctorum", MR, 11, 2, false},
    {"martinmas", "Martinmas (St Martin)", "Festum sancti Martini episcopi", MR_BCP, 11, 11, false},
    {"edmund", "St Edmund, King and Martyr", "Festum sancti Edmundi regis et martyris",
     "Book of Common Prayer (1662), the Kalendar", 11, 20, false},
    {"catherine", "St Catherine", "Festum sanctae Catharinae virginis et martyris", MR_BCP, 11, 25,
     false},
    {"andrew", "St Andrew the Apostle", "Festum sancti Andreae apostoli", MR_BCP, 11, 30, false},
    {"nicholas", "St Nicholas", "Festum sancti Nicolai episcopi", MR_BCP, 12, 6, false},
    {"conception", "Conception of the Blessed Virgin Mary", "Conceptio beatae Mariae virginis",
     MR_BCP, 12, 8, false},
    {"lucy", "St Lucy", "Festum sanctae Luciae virginis et martyris", MR_BCP, 12, 13, false},
    {"thomas", "St Thomas the Apostle", "Festum sancti Thomae apostoli", MR_BCP, 12, 21, false},
    {"christmas", "Christmas Day (Nativity of Christ)", "Nativitas Domini", MR_QUARTER, 12, 25,
     true},
    {"stephen", "St Stephen", "Festum sancti Stephani protomartyris", MR_BCP, 12, 26, false},
    {"john-the-evangelist", "St John the Evangelist",
     "Festum sancti Johannis apostoli et evangelistae", MR_BCP, 12, 27, false},
    {"holy-innocents", "Holy Innocents (Childermas)", "Festum sanctorum Innocentium", MR_BCP, 12,
     28, false},
}};

// The names historians write beside the table's, by the feast's key.
struct NameVariant {
    std::string_view text;
    std::string_view key;
};
constexpr NameVariant variants[] = {
    {"new year's day", "circumcision"},
    {"twelfth day", "epiphany"},
    {"theophany", "epiphany"},
    {"st paul", "conversion-of-paul"},
    {"purification", "candlemas"},
    {"purification of mary", "candlemas"},
    {"purification of the virgin", "candlemas"},
    {"presentation of christ", "candlemas"},
    {"st matthias", "matthias"},
    {"st hilary", "hilary"},
    {"annunciation", "lady-day"},
    {"annunciation of mary", "lady-day"},
    {"st george", "george"},
    {"st mark", "mark"},
    {"st philip and james", "philip-and-james"},
    {"sts philip and james", "philip-and-james"},
    {"philip and james", "philip-and-james"},
    {"invention of the cross", "invention-of-the-cross"},
    {"holy cross in may", "invention-of-the-cross"},
    {"st barnabas", "barnabas"},
    {"midsummer", "john-the-baptist"},
    {"st john the baptist", "john-the-baptist"},
    {"st john baptist", "john-the-baptist"},
    {"nativity of st john the baptist", "john-the-baptist"},
    {"festum sancti johannis baptistae", "john-the-baptist"},
    {"st peter and st paul", "peter-and-paul"},
    {"st peter and paul", "peter-and-paul"},
    {"sts peter and paul", "peter-and-paul"},
    {"peter and paul", "peter-and-paul"},
    {"st thomas becket", "translation-of-thomas"},
    {"st swithin", "swithun"},
    {"st swithun", "swithun"},
    {"st mary magdalen", "mary-magdalene"},
    {"st mary magdalene", "mary-magdalene"},
    {"mary magdalene", "mary-magdalene"},
    {"st james", "james"},
    {"gule of august", "lammas"},
    {"lammas day", "lammas"},
    {"st peter ad vincula", "lammas"},
    {"st peter's chains", "lammas"},
    {"st laurence", "laurence"},
    {"st lawrence", "laurence"},
    {"assumption of mary", "assumption"},
    {"st bartholomew", "bartholomew"},
    {"decollation of st john", "beheading-of-john"},
    {"nativity of mary", "nativity-of-mary"},
    {"nativity of the virgin", "nativity-of-mary"},
    {"holy cross", "holy-cross"},
    {"holy rood day", "holy-cross"},
    {"holyrood day", "holy-cross"},
    {"exaltation of the cross", "holy-cross"},
    {"st matthew", "matthew"},
    {"st michael", "michaelmas"},
    {"michaelmas day", "michaelmas"},
    {"st michael and all angels", "michaelmas"},
    {"festum sancti michaelis", "michaelmas"},
    {"st luke", "luke"},
    {"st simon and st jude", "simon-and-jude"},
    {"st simon and jude", "simon-and-jude"},
    {"sts simon and jude", "simon-and-jude"},
    {"simon and jude", "simon-and-jude"},
    {"all saints", "all-saints"},
    {"all hallows", "all-saints"},
    {"hallowmas", "all-saints"},
    {"all souls", "all-souls"},
    {"st martin", "martinmas"},
    {"martinmas", "martinmas"},
    {"st edmund", "edmund"},
    {"st catherine", "catherine"},
    {"st katherine", "catherine"},
    {"st andrew", "andrew"},
    {"st nicholas", "nicholas"},
    {"conception of mary", "conception"},
    {"st lucy", "lucy"},
    {"st thomas", "thomas"},
    {"st thomas the apostle", "thomas"},
    {"christmas", "christmas"},
    {"nativity", "christmas"},
    {"nativity of christ", "christmas"},
    {"natale domini", "christmas"},
    {"yule", "christmas"},
    {"st stephen", "stephen"},
    {"st john the evangelist", "john-the-evangelist"},
    {"st john evangelist", "john-the-evangelist"},
    {"holy innocents", "holy-innocents"},
    {"innocents", "holy-innocents"},
    {"childermas", "holy-innocents"},
    // Latin genitives, as after "in crastino", "in vigilia", "post".
    {"circumcisionis domini", "circumcision"},
    {"epiphaniae", "epiphany"},
    {"epiphaniae domini", "epiphany"},
    {"purificationis beatae mariae", "candlemas"},
    {"annunciationis beatae mariae", "lady-day"},
    {"sancti georgii", "george"},
    {"sancti johannis baptistae", "john-the-baptist"},
    {"apostolorum petri et pauli", "peter-and-paul"},
    {"sancti petri ad vincula", "lammas"},
    {"assumptionis beatae mariae", "assumption"},
    {"nativitatis beatae mariae", "nativity-of-mary"},
    {"exaltationis sanctae crucis", "holy-cross"},
    {"sancti matthaei", "matthew"},
    {"sancti michaelis", "michaelmas"},
    {"sancti lucae", "luke"},
    {"omnium sanctorum", "all-saints"},
    {"sancti martini", "martinmas"},
    {"sancti andreae", "andrew"},
    {"sancti nicholai", "nicholas"},
    {"sancti thomae apostoli", "thomas"},
    {"natalis domini", "christmas"},
    {"nativitatis domini", "christmas"},
};

constexpr int indexOfKey(std::string_view key) noexcept {
    for (std::size_t i = 0; i < fixedFeasts.size(); ++i)
        if (fixedFeasts[i].key == key) return static_cast<int>(i);
    return -1;
}

constexpr bool variantsNameFeasts() {
    for (const NameVariant& v : variants)
        if (indexOfKey(v.key) < 0) return false;
    return true;
}
static_assert(variantsNameFeasts());

// The feast's month and day in a year: St Matthias keeps the sixth day
// before the Kalends of March, 25 February in a leap year.
MonthDay feastDate(const FixedFeast& f, bool leap) noexcept {
    if (f.month == 2 && f.day == 24 && leap) return MonthDay{2, 25};
    return MonthDay{f.month, f.day};
}

bool leapIn(Reckoning r, std::int32_t year) noexcept {
    const std::int64_t y = year;
    if (r == Reckoning::julian) return floorMod(y, 4) == 0;
    return floorMod(y, 4) == 0 && (floorMod(y, 100) != 0 || floorMod(y, 400) == 0);
}

}  // namespace

int fixed_feast_count() noexcept {
    return static_cast<int>(fixedFeasts.size());
}

FixedFeast fixed_feast(int index) noexcept {
    if (index < 0 || index >= fixed_feast_count()) return FixedFeast{};
    return fixedFeasts[index];
}

namespace {

// Every name of the table in its normal form, made once: a text is then
// compared with them without normalizing the table again.
struct NormalNames {
    static constexpr std::size_t capacity = 3 * 44 + std::size(variants);
    char text[capacity][feasts::normalizedCapacity] = {};
    std::uint8_t size[capacity] = {};
    std::int8_t feast[capacity] = {};
    std::size_t count = 0;

    void add(std::string_view name, int index) noexcept {
        const std::string_view n = normalizeName(name, text[count]);
        size[count] = static_cast<std::uint8_t>(n.size());
        feast[count] = static_cast<std::int8_t>(index);
        ++count;
    }
};
static_assert(fixedFeasts.size() == 44);

const NormalNames& normalNames() noexcept {
    static const NormalNames names = [] {
        NormalNames n;
        for (std::size_t i = 0; i < fixedFeasts.size(); ++i) {
            const FixedFeast& f = fixedFeasts[i];
            for (std::string_view name : {f.key, f.name, f.latin})
                n.add(name, static_cast<int>(i));
        }
        for (const NameVariant& v : variants)
            n.add(v.text, indexOfKey(v.key));
        return n;
    }();
    return names;
}

}  // namespace

int find_fixed_feast(std::string_view text) noexcept {
    char buffer[feasts::normalizedCapacity];
    const std::string_view wanted = normalizeName(text, buffer);
    if (wanted.empty()) return -1;
    const NormalNames& names = normalNames();
    for (std::size_t i = 0; i < names.count; ++i)
        if (std::string_view(names.text[i], names.size[i]) == wanted) return names.feast[i];
    return -1;
}

DayResult fixed_feast_day(Reckoning r, std::int32_t year, int index) noexcept {
    if (!isReckoning(r) || index < 0 || index >= fixed_feast_count()) return DayResult{};
    const MonthDay md = feastDate(fixedFeasts[index], leapIn(r, year));
    return dayOf(r, year, md.month, md.day);
}

DayResult western_fixed_feast_day(int region, std::int32_t year, int index) noexcept {
    if (index < 0 || index >= fixed_feast_count() || region < 1 || region > western_region_count())
        return DayResult{};
    // The calendar of that day decides the leap year of St Matthias.
    const DayResult plain =
        regionDayOf(region, year, fixedFeasts[index].month, fixedFeasts[index].day);
    if (!plain.ok()) return plain;
    const MonthDay md =
        feastDate(fixedFeasts[index], leapIn(regionCalendarOn(region, plain.day), year));
    return regionDayOf(region, year, md.month, md.day);
}

namespace {

int feastsOnDate(const Date& date, bool leap, int* out, int capacity) noexcept {
    int found = 0;
    for (std::size_t i = 0; i < fixedFeasts.size(); ++i) {
        const MonthDay md = feastDate(fixedFeasts[i], leap);
        if (md.month == date.month && md.day == date.day) {
            if (out != nullptr && found < capacity) out[found] = static_cast<int>(i);
            ++found;
        }
    }
    return found;
}

}  // namespace

int fixed_feasts_on(Reckoning r, Day day, int* out, int capacity) noexcept {
    if (!isReckoning(r)) return 0;
    const DateResult d = dateOf(r, day);
    if (!d.ok()) return 0;
    return feastsOnDate(d.date, leapIn(r, d.date.year), out, capacity);
}

int western_fixed_feasts_on(int region, Day day, int* out, int capacity) noexcept {
    const WesternDateResult d = western_to_date(region, day);
    if (!d.ok()) return 0;
    const Reckoning r = regionCalendarOn(region, day);
    return feastsOnDate(d.value.date, leapIn(r, d.value.date.year), out, capacity);
}

}  // namespace v1
}  // namespace vesk
