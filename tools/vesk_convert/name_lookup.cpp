#include "tools/vesk_convert/name_lookup.h"

#include <vector>

#include "present/names.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

struct Candidate {
    std::string key;  // foldCp437Name of the name
    int value;
    std::string_view shown;  // code page 437
};

// An exact match wins; otherwise the key must be the prefix of exactly one
// name (two spellings of the same value count once).
NameMatch match(const std::vector<Candidate>& candidates, std::string_view text,
                std::string_view what) {
    NameMatch result;
    const std::string key = foldName(text);
    if (key.empty()) {
        result.error = "empty " + std::string(what);
        return result;
    }
    for (const Candidate& c : candidates) {
        if (c.key == key) {
            result.value = c.value;
            return result;
        }
    }
    std::vector<const Candidate*> found;
    for (const Candidate& c : candidates) {
        if (c.key.compare(0, key.size(), key) != 0) continue;
        bool seen = false;
        for (const Candidate* f : found)
            seen = seen || f->value == c.value;
        if (!seen) found.push_back(&c);
    }
    if (found.size() == 1) {
        result.value = found.front()->value;
        return result;
    }
    if (found.empty()) {
        result.error = "unknown " + std::string(what) + " " + quotedForMessage(text);
        return result;
    }
    std::string names;
    for (const Candidate* f : found) {
        if (!names.empty()) names += ", ";
        appendCp437(names, f->shown);
    }
    result.error =
        "ambiguous " + std::string(what) + " " + quotedForMessage(text) + " (" + names + ")";
    return result;
}

}  // namespace

NameMatch findCalendar(std::string_view text) {
    std::vector<Candidate> candidates;
    for (int k = 0; k < CalendarCount; ++k)
        candidates.push_back({foldCp437Name(CalendarNames[k]), k, CalendarNames[k]});
    candidates.push_back({"jd", DayNumber, "jd"});
    return match(candidates, text, "calendar");
}

NameMatch findMonth(const SessionState& s, CalendarKind kind, std::string_view text) {
    std::vector<Candidate> candidates;
    const int count = kind < CalendarCount ? MonthCounts[kind] : 0;
    for (int m = 1; m <= count; ++m) {
        const std::string_view name = monthName(s, kind, m);
        candidates.push_back({foldCp437Name(name), m, name});
    }
    NameMatch result = match(candidates, text, "month");
    if (result.value < 0 && count > 0)
        result.error += " in the " + std::string(calendarName(kind)) + " calendar";
    if (count == 0)
        result.error = "the " + std::string(calendarName(kind)) + " calendar has no months";
    return result;
}

}  // namespace vesk::convert
