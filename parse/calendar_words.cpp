#include "parse/calendar_words.h"

namespace vesk::convert {

namespace {

// Latin names too: historians' sources give them.
constexpr MonthSpellings JulianMonths[] = {
    {"january", "Ianuarius|Januarius"},
    {"february", "Februarius"},
    {"march", "Martius"},
    {"april", "Aprilis"},
    {"may", "Maius"},
    {"june", "Iunius|Junius"},
    {"july", "Iulius|Julius|Quintilis"},
    {"august", "Augustus|Sextilis"},
    {"september", "Sept"},
};

constexpr MonthSpellings HebrewMonths[] = {
    {"tishri", "Tishrei|Tisri|Tishre|Tischri"},
    {"marheshwan",
     "Marheshvan|Marcheshvan|Marcheshwan|Heshvan|Cheshvan|Heshwan|Cheshwan|Hesvan|Chesvan"},
    {"kislew", "Kislev|Chislev|Kislef|Kisleu|Chisleu"},
    {"tebeth", "Tevet|Teveth|Tebet|Teves"},
    {"shebat", "Shevat|Shvat|Sebat|Shebet"},
    {"adar", "Adar I|Adar Rishon|Adar Aleph|First Adar"},
    {"veadar", "Adar II|Adar Sheni|Adar Beth|Adar Bet|Veadar|Second Adar"},
    {"nisan", "Nissan"},
    {"iyar", "Iyyar|Ijar"},
    {"siwan", "Sivan"},
    {"tammuz", "Tamuz"},
    {"ab", "Av|Menachem Av"},
    {"ellul", "Elul"},
};

constexpr MonthSpellings EgyptianMonths[] = {
    {"thoth", "Thout|Thot"},
    {"phaophi", "Paophi|Paopi"},
    {"athyr", "Hathor|Hathyr|Athor"},
    {"choiak", "Khoiak|Koiak|Khoiakh|Kiahk"},
    {"tybi", "Tobi|Tubi"},
    {"mechir", "Mekhir|Meshir"},
    {"phamenoth", "Phamenot|Pamenot|Paremhat"},
    {"pharmuthi", "Pharmouthi|Parmouti|Paremoude"},
    {"pachon", "Pakhon|Pachons|Pashons"},
    {"payni", "Paoni|Pauni|Paone"},
    {"epiphi", "Epip|Epiph|Epeiph"},
    {"mesori", "Mesore"},
    {"epagomenai", "Epagomenal days|Epagomene"},
};

constexpr MonthSpellings ByzantineMonths[] = {
    {"tishrini", "Teshrin I|Tishri I|Tishreen I|Tishrin al-Awwal|First Tishrin"},
    {"tishrinii", "Teshrin II|Tishri II|Tishreen II|Tishrin al-Thani|Second Tishrin"},
    {"kanuni", "Kanoun I|Canun I|Kanun al-Awwal|First Kanun"},
    {"kanunii", "Kanoun II|Canun II|Kanun al-Thani|Second Kanun"},
    {"shubat", "Shebat|Shbat|Subat|Shevat"},
    {"adhar", "Adar|Azar|Athar"},
    {"nisan", "Nissan"},
    {"ayyar", "Iyar|Iyyar|Ayar"},
    {"haziran", "Hziran|Heziran"},
    {"tammuz", "Tamuz|Tamouz"},
    {"ab", "Av|Aab"},
    {"aylul", "Elul|Ilul|Eylul|Ailul"},
};

constexpr MonthSpellings CopticMonths[] = {
    {"tut", "Thout|Tout|Thoth"},
    {"baba", "Paopi|Paophi|Babah"},
    {"hatur", "Hathor|Hator|Hatour|Athyr"},
    {"kiyahk", "Koiak|Kiahk|Kihak|Khoiak|Choiak"},
    {"tuba", "Tobi|Toba|Tobe|Touba|Tybi"},
    {"amshir", "Meshir|Mechir|Emshir"},
    {"barmahat", "Paremhat|Baramhat|Phamenoth"},
    {"barmuda", "Parmouti|Paremoude|Baramouda|Pharmuthi"},
    {"bashans", "Pashons|Bashons|Pachons|Pachon"},
    {"bauna", "Paoni|Paona|Baouna|Bauna|Payni"},
    {"abib", "Epip|Epep|Epiphi"},
    {"misra", "Mesori|Mesra|Mesore"},
    {"nisa", "Pi Kogi Enavot|Nasie|Nasi|Epagomenai"},
};

constexpr MonthSpellings IslamicMonths[] = {
    {"muharram", "Moharram|Muharrem|Muharam|al-Muharram"},
    {"safar", "Saphar|Sefer"},
    {"rabii",
     "Rabi al-Awwal|Rabi ul-Awwal|Rabi Awwal|Rabiul Awal|Rabia I|Rabi al-Ula|Rebiulevvel|First "
     "Rabi"},
    {"rabiii",
     "Rabi al-Thani|Rabi al-Akhir|Rabi ul-Akhir|Rabi ul-Thani|Rabi Thani|Rabiul Akhir|Rabia "
     "II|Rabi al-Sani|Rebiulahir|Second Rabi"},
    {"jumadai",
     "Jumada al-Awwal|Jumada al-Ula|Jumada al-Oula|Jumadi al-Awwal|Jamadi al-Awwal|Jumada "
     "Awwal|Jumadil Awal|Cemaziyelevvel"},
    {"jumadaii",
     "Jumada al-Thani|Jumada al-Akhirah|Jumada al-Akhira|Jumada al-Ukhra|Jumadi al-Thani|Jamadi "
     "al-Thani|Jumada Thani|Jumadil Akhir|Cemaziyelahir"},
    {"rajab", "Rejeb|Radjab|Recep"},
    {"shaban", "Shaaban|Chaabane|Saban"},
    {"ramadan", "Ramazan|Ramadhan|Ramzan"},
    {"shawwal", "Shawal|Shevval|Chawwal"},
    {"dhulqada",
     "Dhu al-Qadah|Dhu al-Qidah|Dhul Qadah|Dhul Qidah|Dhu l-Qada|Zulkade|Zul Qadah|Zulqada"},
    {"dhulhijja",
     "Dhu al-Hijjah|Dhu al-Hijja|Dhul Hijjah|Dhu l-Hijja|Zilhicce|Zul Hijjah|Zulhijja"},
};

constexpr MonthSpellings PersianMonths[] = {
    {"farvardin", "Farwardin|Fravardin|Frawardin"},
    {"urdibihisht", "Ordibehesht|Ardibehesht|Ardwahisht|Ardibihisht"},
    {"khurdadh", "Khordad|Khurdad|Hordad|Xordad"},
    {"tir", "Teer"},
    {"murdadh", "Mordad|Amordad|Murdad|Amurdad"},
    {"shahrivar", "Shahrewar|Shahriwar|Shahrevar"},
    {"mihr", "Mehr"},
    {"aban", "Aaban|Abaan"},
    {"adhar", "Azar|Adar|Adur"},
    {"dai", "Dey|Day|Dei"},
    {"bahman", "Vahman"},
    {"isfandarmadh", "Esfand|Isfand|Esfandarmad|Spandarmad|Sipandarmad"},
    {"andarjah", "Andargah|Panji|Panjeh|Gatha days|Epagomenal days"},
};

constexpr MonthSpellings UighurMonths[] = {
    {"ikindi", "Ikinti|Ikinci"},
    {"ucunc", "Uchunch|Uchunc"},
    {"tortunc", "Tortunch"},
    {"besinc", "Beshinch|Besinch|Beshinc"},
    {"altinc", "Altinch"},
    {"yetinc", "Yetinch|Yitinc"},
    {"sekizinc", "Sekizinch|Sakizinc|Sakizinch"},
    {"toquzinc", "Toquzunc|Tokuzinc|Toquzinch|Toquzunch"},
    {"onunc", "Onunch"},
    {"biryegirminc", "Bir yegirminc|Biryigirminc|Bir yigirminc|Biryegirminch"},
    {"caqsapat", "Chaqshapat|Chakshapat|Caqshapat"},
    {"shun", "Sun"},
};

// The variant names of the library are era words too (written after the
// year, or after "before " where the calendar counts back); these are the
// others.
constexpr EraWords ChristianEras[] = {
    {0, false, "AD|CE|Common Era"},
    {0, true, "BC|BCE|before Christ|before the Common Era|before Common Era"},
};

constexpr EraWords JulianEras[] = {
    {1, false, "AD|CE|Common Era"},
    {1, true, "BC|BCE|before Christ|before the Common Era|before Common Era"},
    {2, false, "Era Hispanica|Hispanic era|era of the Caesars"},
    {2, true, "before the Era Hispanica"},
};

// Every region counts Anno Domini; its name is no era word of it.
constexpr EraWords WesternEras[] = {
    {0, false, "AD|CE|Common Era|Anno Domini"},
    {0, true, "BC|BCE|before Christ|before the Common Era|before Common Era"},
};

constexpr EraWords HebrewEras[] = {
    {0, false, "AM"},
};

constexpr EraWords EgyptianEras[] = {
    {1, false, "era of Nabonassar|Nabonassar era|Anno Nabonassari"},
    {1, true, "before the era of Nabonassar"},
    {2, false, "era of Philip|era of Philippus|Philip era"},
    {2, true, "before the era of Philip"},
    {4, false, "era of Hadrian"},
    {4, true, "before the era of Hadrian"},
    {8, false, "era of Antoninus"},
    {8, true, "before the era of Antoninus"},
};

constexpr EraWords ByzantineEras[] = {
    {0, false, "Alexander|era of Alexander|Seleucid era|SE|AG|AGr|Anno Graecorum"},
    {0, true, "before Alexander|before the era of Alexander|before the Seleucid era"},
};

constexpr EraWords CopticEras[] = {
    {1, false, "Diocletian|era of Diocletian|Diocletian era|Anno Diocletiani"},
    {1, true, "before Diocletian|before the era of Diocletian"},
    {2, false, "AM|Anno Martyrum|era of the Martyrs"},
    {2, true, "before the era of the Martyrs"},
    {4, false, "era of Augustus"},
    {4, true, "before the era of Augustus"},
    {8, false, "era of Philip"},
    {8, true, "before the era of Philip"},
};

constexpr EraWords IslamicEras[] = {
    {0, false, "AH|Hijra|Hijri|Anno Hegirae|after the Hijra"},
    {0, true, "BH|before the Hijra|before Hijra"},
};

constexpr EraWords PersianEras[] = {
    {3, false, "Yazdegird|Yazdgird|Yazdegerd|AY|Anno Yazdegirdi|era of Yazdegird|Yazdegird era"},
    {3, true, "before Yazdegird|before the era of Yazdegird"},
    {4, false, "Mutadid|era of al-Mutadid|Mutadid era"},
    {4, true, "before Mutadid|before the era of al-Mutadid"},
};

constexpr EraWords MalikiEras[] = {
    {13, false, "Malikshah|Malikshahi|Malikshah era"},
    {13, true, "before Malikshah|before the Malikshah era"},
    {2, false, "Jalali|Jalali era"},
    {2, true, "before the Jalali era"},
};

constexpr EraWords UighurEras[] = {
    {1, false, "al-Tusi"},
    {2, false, "al-Kashi"},
};

// The calendars of the library only.
constexpr MonthSpellings FrenchMonths[] = {
    {"vendemiaire", "Vendemiaire|Vendem."},
    {"sansculottides",
     "Sans-culottides|Sanculottides|jours complementaires|jours complémentaires|complementary "
     "days|epagomenal days"},
};

constexpr MonthSpellings SolarHijriMonths[] = {
    {"farvardin", "Farwardin|Hamal"},
    {"ordibehesht", "Ordibehesht|Ardibehesht|Urdibihisht|Ordibehesht|Sawr|Saur|Sur"},
    {"khordad", "Khurdad|Hordad|Xordad|Jawza|Jauza|Jowza"},
    {"tir", "Teer|Saratan"},
    {"mordad", "Amordad|Murdad|Amurdad|Asad"},
    {"shahrivar", "Shahrewar|Shahriwar|Shahrevar|Sunbula|Sonbola|Sumbula"},
    {"mehr", "Mihr|Mizan"},
    {"aban", "Aaban|Abaan|Aqrab|Akrab"},
    {"azar", "Adhar|Azar|Qaws|Qaus|Kaws"},
    {"dey", "Dai|Dei|Jadi|Jaddi|Dzhadi"},
    {"bahman", "Vahman|Dalw|Dalv"},
    {"esfand", "Isfand|Espand|Esfandarmad|Hut|Hoot"},
};

constexpr MonthSpellings EthiopianMonths[] = {
    {"meskerem", "Maskaram|Mäskäräm|Meskarem"},
    {"tikimt", "Teqemt|Tiqimt|Tekemt|Tikemt|Teqimt"},
    {"hidar", "Hedar|Khidar|Hedár"},
    {"tahsas", "Tahisas|Tahśaś|Tachsas"},
    {"tir", "Ter|Terr"},
    {"yekatit", "Yakatit|Yäkatit|Yekatitt"},
    {"megabit", "Maggabit|Magabit|Megabitt"},
    {"miyazya", "Miazia|Miyaziya|Miyazia"},
    {"ginbot", "Genbot|Gembot"},
    {"sene", "Sane|Senie"},
    {"hamle", "Hamlé|Hamlie"},
    {"nehase", "Nahase|Nehasse|Nähase"},
    {"pagume", "Pagumen|Paguemen|Pagumé|Pagwemen|Epagomenal days"},
};

constexpr MonthSpellings ArmenianMonths[] = {
    {"navasard", "Nawasard|Navasardi"},
    // The key keeps the mark of the letter it cannot fold (r with a dot).
    {"ho\x01i", "Hori|Horhi|Hoři"},
    {"tre", "Tri|Trē"},
    {"kaloc", "Kaghots|Kalots|Kagoc|Kaghoc"},
    {"arac", "Arats|Araz|Aracʻ"},
    {"margac", "Margats|Margaz|Margacʻ"},
    {"hrotits", "Hrotic|Hroticʻ|Hrotitsʻ|Hrotiz"},
    {"aweleac", "Aweleats|Avelyats|Aveleats|Aweleacʻ|Avelik|epagomenal days"},
};

constexpr MonthSpellings IndianMonths[] = {
    {"chaitra", "Caitra|Chaitr|Chait"},
    {"vaishakha", "Vaisakha|Vaishakh|Baisakh|Vaisakh|Vaiśākha"},
    {"jyeshtha", "Jyaistha|Jyeshth|Jaistha|Jyaiṣṭha|Jyestha"},
    {"ashadha", "Asadha|Ashadh|Asarh|Āṣāḍha"},
    {"shravana", "Sravana|Shravan|Sawan|Śrāvaṇa"},
    {"bhadra", "Bhadrapada|Bhadon|Bhādra"},
    {"ashvin", "Asvina|Ashwin|Asvin|Āśvina|Ashvina"},
    {"kartika", "Kartik|Kārtika"},
    {"agrahayana", "Margashirsha|Aghan|Agrahayan|Agrahāyaṇa"},
    {"pausha", "Pausa|Paush|Pauṣa"},
    {"magha", "Magh|Māgha"},
    {"phalguna", "Phalgun|Phālguna"},
};

constexpr MonthSpellings BahaiMonths[] = {
    {"azamat", "Adhamat|Azemat"},
    {"mashiyyat", "Mashiyat|Mashiyyat"},
    {"ayyamiha", "Ayyam-i-Ha|Ayyam i Ha|Ayyamiha|Intercalary days"},
};

constexpr EraWords FrenchEras[] = {
    {0, false, "de la Republique|de la République|of the Republic|ER|E.R.|Republican era"},
};

constexpr EraWords SolarHijriEras[] = {
    {0, false, "SH|AP|HS|Hijri shamsi|Hejri shamsi|Shamsi|Solar Hijri|Anno Persico"},
};

constexpr EraWords EthiopianEras[] = {
    {1, false, "Amete Mihret|EC|E.C.|Ethiopian calendar|Year of Mercy|Amätä Məḥrät"},
    {2, false, "Amete Alem|AA|Year of the World|Amätä ʿAläm"},
};

constexpr EraWords ArmenianEras[] = {
    {0, false, "Armenian era|of the Armenian era|AE|Arm."},
};

constexpr EraWords IndianEras[] = {
    {0, false, "Saka|Shaka|Saka era|SE|Śaka"},
};

constexpr EraWords BahaiEras[] = {
    {0, false, "BE|B.E.|Badi|Badí'|Bahai era|Bahá'í era"},
};

constexpr CalendarWords Tables[] = {
    {"gregorian", true, JulianMonths, ChristianEras},
    {"julian", true, JulianMonths, JulianEras},
    {"hebrew", true, HebrewMonths, HebrewEras},
    {"egyptian", true, EgyptianMonths, EgyptianEras},
    {"byzantine", true, ByzantineMonths, ByzantineEras},
    {"coptic", true, CopticMonths, CopticEras},
    {"islamic", true, IslamicMonths, IslamicEras},
    {"persian", true, PersianMonths, PersianEras},
    {"maliki", true, PersianMonths, MalikiEras},
    {"uighur", false, UighurMonths, UighurEras},
    {"jd", false, {}, {}},
    {"western", true, JulianMonths, WesternEras},
    {"french", false, FrenchMonths, FrenchEras},
    {"solar-hijri", false, SolarHijriMonths, SolarHijriEras},
    {"ethiopian", false, EthiopianMonths, EthiopianEras},
    {"armenian", false, ArmenianMonths, ArmenianEras},
    {"mayan", false, {}, {}},
    {"indian-national", false, IndianMonths, IndianEras},
    {"bahai", false, BahaiMonths, BahaiEras},
    {"iso-week", false, {}, {}},
};

constexpr CalendarWords Unknown = {"", true, {}, {}};

}  // namespace

const CalendarWords& calendarWords(Calendar c) {
    const std::string_view key = calendar_key(c);
    for (const CalendarWords& w : Tables)
        if (w.calendar == key) return w;
    return Unknown;
}

}  // namespace vesk::convert
