#include "parse/name_lookup.h"

#include <bit>

#include "parse/calendar_words.h"
#include "parse/language_names.h"
#include "parse/text_keys.h"
#include "parse/western_words.h"

namespace vesk::convert {

namespace {

struct Candidate {
    std::string key;
    int value;
    std::string_view shown;
};

struct Found {
    int value = -1;
    std::vector<std::string_view> ambiguous;  // the names that fit, when several do
};

// An exact match wins; otherwise the key must be the prefix of the names of
// exactly one value (two spellings of the same value count once).
template <typename C>
Found match(const std::vector<C>& candidates, const std::string& key) {
    Found result;
    for (const C& c : candidates) {
        if (c.key == key) {
            result.value = c.value;
            return result;
        }
    }
    std::vector<const C*> found;
    for (const C& c : candidates) {
        if (c.key.compare(0, key.size(), key) != 0) continue;
        bool seen = false;
        for (const C* f : found)
            seen = seen || f->value == c.value;
        if (!seen) found.push_back(&c);
    }
    if (found.size() == 1) {
        result.value = found.front()->value;
    } else {
        for (const C* f : found)
            result.ambiguous.push_back(f->shown);
    }
    return result;
}

std::string joined(const std::vector<std::string_view>& names, std::string_view last) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? last : ", ";
        text += names[i];
    }
    return text;
}

Calendar calendarAt(int k) {
    return static_cast<Calendar>(k);
}

std::string calendarText(Calendar c) {
    return "the " + std::string(calendar_name(c)) + " calendar";
}

}  // namespace

std::string calendarKeyList() {
    std::vector<std::string_view> keys;
    for (int k = 0; k < calendar_count; ++k)
        keys.push_back(calendar_key(calendarAt(k)));
    return joined(keys, ", ");
}

CalendarMatch findCalendar(std::string_view text) {
    CalendarMatch result;
    if (text.find('/') != std::string_view::npos) {
        Variant v;
        if (parse_variant_key(text, v)) {
            result.ok = true;
            result.calendar = v.calendar;
            result.variant = v.number;
            return result;
        }
        const std::size_t slash = text.find('/');
        Calendar c{};
        if (parse_calendar_key(text.substr(0, slash), c) && c == Calendar::western) {
            result.error = "unknown region " + quotedForMessage(text.substr(slash + 1)) +
                           " of the western calendar (regions: " + regionKeyList() + ")";
            return result;
        }
        result.error = "unknown variant " + quotedForMessage(text) +
                       " (a key such as julian/spanish-era or islamic/civil-15)";
        return result;
    }
    // A key, as the library reads it; then the names people write.
    if (Calendar c{}; parse_calendar_key(text, c)) {
        result.ok = true;
        result.calendar = c;
        return result;
    }
    // The program's calendars first, so that their names and the starts of
    // their names read as they always did; then the library's others.
    const auto candidatesOf = [](int first, int last) {
        std::vector<Candidate> out;
        for (int k = first; k < last; ++k) {
            const Calendar c = calendarAt(k);
            out.push_back({foldName(calendar_key(c)), k, calendar_key(c)});
            out.push_back({foldName(calendar_name(c)), k, calendar_key(c)});
        }
        return out;
    };
    const std::string key = foldName(text);
    if (key.empty()) {
        result.error = "empty calendar";
        return result;
    }
    Found f = match(candidatesOf(0, extended_calendar_count), key);
    if (f.value < 0 && f.ambiguous.empty())
        f = match(candidatesOf(extended_calendar_count, all_calendar_count), key);
    if (f.value >= 0) {
        result.ok = true;
        result.calendar = calendarAt(f.value);
    } else if (f.ambiguous.empty()) {
        result.error = "unknown calendar " + quotedForMessage(text) +
                       " (calendars: " + calendarKeyList() + ", western/REGION)";
    } else {
        result.error = "ambiguous calendar " + quotedForMessage(text) + " (" +
                       joined(f.ambiguous, ", ") + "): write more of its name";
    }
    return result;
}

std::uint8_t findVariant(Calendar c, std::string_view text, std::string& error) {
    const int count = variant_count(c);
    if (!text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == text.npos) {
        const int n = std::stoi(std::string(text));
        if (n >= 1 && n <= count) return static_cast<std::uint8_t>(n);
    } else if (!text.empty()) {
        Variant v;
        const std::string key = std::string(calendar_key(c)) + "/" + std::string(text);
        if (parse_variant_key(key, v) && v.calendar == c) return v.number;
    }
    std::vector<std::string_view> parts;
    for (int n = 1; n <= count; ++n)
        parts.push_back(variant_part(Variant{c, static_cast<std::uint8_t>(n)}));
    error = quotedForMessage(text) + " is no variant of " + calendarText(c) + " (1 to " +
            std::to_string(count) + ", or " + joined(parts, " or ") + ")";
    return 0;
}

NameIndex::NameIndex(Calendar calendar) : calendar_(calendar) {
    const CalendarWords& words = calendarWords(calendar);
    const int variants = variant_count(calendar);
    months_.resize(static_cast<std::size_t>(variants));
    for (int n = 1; n <= variants; ++n) {
        const Variant v{calendar, static_cast<std::uint8_t>(n)};
        std::vector<Candidate>& list = months_[static_cast<std::size_t>(n - 1)];
        for (int m = 1; m <= month_positions(calendar); ++m) {
            const std::string_view name = month_name(v, m);
            if (name.empty()) continue;
            const std::string key = compactKey(name);
            list.push_back({key, m, name});
            for (const MonthSpellings& s : words.months) {
                if (s.name != key) continue;
                forEachWord(s.spellings, [&](std::string_view w) {
                    list.push_back({compactKey(w), m, name});
                });
            }
        }
    }
    for (int k = 0; k < calendar_count; ++k) {
        const Calendar c = calendarAt(k);
        const CalendarWords& w = calendarWords(c);
        for (const EraWords& e : w.eras) {
            forEachWord(e.words, [&](std::string_view t) {
                eras_.push_back({compactKey(t), c, e.variants, e.before});
            });
        }
        // The screens' wording: the variant's name, "before" and the name.
        for (int n = 1; n <= variant_count(c) && c != Calendar::day_number; ++n) {
            const std::string_view name = variant_name(Variant{c, static_cast<std::uint8_t>(n)});
            const auto bit = static_cast<std::uint8_t>(1u << (n - 1));
            eras_.push_back({compactKey(name), c, bit, false});
            if (!w.countsBack) continue;
            eras_.push_back({compactKey("before " + std::string(name)), c, bit, true});
            eras_.push_back({compactKey("before the " + std::string(name)), c, bit, true});
        }
    }
    // The calendars of the library only know their own era words and
    // variant names, which the other calendars' readers leave alone.
    if (detail::is_added_calendar(calendar)) {
        for (const EraWords& e : words.eras) {
            forEachWord(e.words, [&](std::string_view t) {
                eras_.push_back({compactKey(t), calendar, e.variants, e.before});
            });
        }
        for (int n = 1; n <= variant_count(calendar); ++n) {
            const std::string_view name =
                variant_name(Variant{calendar, static_cast<std::uint8_t>(n)});
            eras_.push_back(
                {compactKey(name), calendar, static_cast<std::uint8_t>(1u << (n - 1)), false});
        }
    }
    // The Western calendar's words name every region alike; its regions'
    // names are no eras.
    if (calendar == Calendar::western) {
        for (const EraWords& e : words.eras) {
            forEachWord(e.words, [&](std::string_view t) {
                eras_.push_back({compactKey(t), calendar, e.variants, e.before});
            });
        }
    }
}

NameMatch NameIndex::month(std::uint8_t variant, std::string_view text) const {
    NameMatch result;
    const std::string key = compactKey(text);
    if (month_positions(calendar_) == 0) {
        result.error = calendarText(calendar_) + " has no months";
        return result;
    }
    if (key.empty()) {
        result.error = "empty month";
        return result;
    }
    const std::size_t slot = variant >= 1 && variant <= months_.size() ? variant - 1u : 0u;
    Found f = match(months_[slot], key);
    if (f.value < 0 && f.ambiguous.empty()) {
        // The other languages' names, only where the library's fit none.
        const LanguageMonth l = languageMonth(calendar_, text);
        if (!l.english.empty()) f = match(months_[slot], compactKey(l.english));
        f.ambiguous = l.ambiguous;
    }
    if (f.value >= 0) {
        result.value = f.value;
    } else if (!f.ambiguous.empty()) {
        result.error = "ambiguous month " + quotedForMessage(text) + " (" +
                       joined(f.ambiguous, ", ") + "): write more of the name";
    } else {
        result.error = "unknown month " + quotedForMessage(text) + " in " + calendarText(calendar_);
    }
    return result;
}

EraMatch NameIndex::era(std::uint8_t current, std::string_view text) const {
    EraMatch result;
    const std::string key = compactKey(text);
    std::uint32_t variants = 0;  // bit v-1 for each variant v the words fit
    bool any = false;
    std::vector<std::string_view> elsewhere;
    for (const EraKey& e : eras_) {
        if (e.key != key) continue;
        if (e.calendar == calendar_) {
            // Every variant, or those named.
            variants |= e.variants == 0 ? ~std::uint32_t{0} : e.variants;
            result.before = e.before;
            any = true;
        } else {
            const std::string_view name = calendar_name(e.calendar);
            bool seen = false;
            for (std::string_view n : elsewhere)
                seen = seen || n == name;
            if (!seen) elsewhere.push_back(name);
        }
    }
    if (!any) {
        if (!elsewhere.empty()) {
            result.error = "the era " + quotedForMessage(text) + " does not belong to " +
                           calendarText(calendar_) + " but to the " + joined(elsewhere, " and ") +
                           (elsewhere.size() > 1 ? " calendars" : " calendar") +
                           ": choose that calendar with --from, or leave the era out";
        } else {
            std::string known;
            forEachWord(
                calendarWords(calendar_).eras.empty() ? std::string_view{}
                                                      : calendarWords(calendar_).eras.front().words,
                [&](std::string_view w) { known += (known.empty() ? "" : ", ") + std::string(w); });
            result.error =
                "unknown era " + quotedForMessage(text) + " of " + calendarText(calendar_);
            if (!known.empty()) result.error += " (for example " + known + ")";
        }
        return result;
    }
    const int count = variant_count(calendar_);
    const std::uint32_t all = count >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << count) - 1u;
    variants &= all;
    if (current >= 1 && current <= count && (variants >> (current - 1) & 1u)) {
        result.variant = current;
    } else if (std::popcount(variants) == 1) {
        result.variant = static_cast<std::uint8_t>(std::countr_zero(variants) + 1);
    } else {
        std::vector<std::string_view> names;
        for (int n = 1; n <= count; ++n)
            if (variants >> (n - 1) & 1u)
                names.push_back(variant_name(Variant{calendar_, static_cast<std::uint8_t>(n)}));
        result.error = "the era " + quotedForMessage(text) + " fits more than one variant of " +
                       calendarText(calendar_) + " (" + joined(names, ", ") +
                       "): write the variant's name, or choose it with --variant";
        return result;
    }
    result.ok = true;
    return result;
}

bool NameIndex::isEraWord(std::string_view text) const {
    const std::string key = compactKey(text);
    for (const EraKey& e : eras_)
        if (e.key == key) return true;
    return false;
}

}  // namespace vesk::convert
