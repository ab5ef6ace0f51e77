// The public view of the region table: count, keys, names and reforms.
#include <array>
#include <cstdint>

#include "engine/western/region_table.h"
#include "vesk/fast.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

namespace western {
namespace {

constexpr bool isKeyText(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || c == '-')) return false;
    return key.front() != '-' && key.back() != '-';
}

constexpr bool tableHolds() {
    for (int i = 0; i < RegionCount; ++i) {
        const Region& r = Regions[i];
        if (!isKeyText(r.key) || r.key.size() > 23 || r.name.empty()) return false;
        if (r.swedish != (r.key == "se")) return false;
        // The day after the last Julian day is the first Gregorian day: no
        // region counted a day twice or left a day out of the day scale.
        if (r.firstGregorianDay != r.lastJulianDay + 1) return false;
        if (!fast::julian_to_day(1, r.lastJulian).ok() ||
            !fast::gregorian_to_day(r.firstGregorian).ok())
            return false;
        for (int j = 0; j < i; ++j)
            if (Regions[j].key == r.key) return false;
    }
    return true;
}

constexpr const Region& byKey(std::string_view key) {
    for (const Region& r : Regions)
        if (r.key == key) return r;
    return Regions[0];
}

static_assert(tableHolds());
static_assert(RegionCount >= 20);
// Sweden's own reckoning lies wholly in its Julian years.
static_assert(byKey("se").swedish && SwedishLastDay < byKey("se").lastJulianDay);
static_assert(byKey("gb").lastJulianDay == 2361221 && byKey("ru").firstGregorianDay == 2421639);

// "western/" and the key, for keys of up to 23 characters.
struct FullKey {
    char bytes[32] = {};
    std::uint8_t size = 0;
};

constexpr std::array<FullKey, RegionCount> fullKeys() {
    std::array<FullKey, RegionCount> out{};
    for (int i = 0; i < RegionCount; ++i) {
        FullKey& f = out[i];
        for (char c : std::string_view("western/"))
            f.bytes[f.size++] = c;
        for (char c : Regions[i].key)
            f.bytes[f.size++] = c;
    }
    return out;
}
constexpr auto FullKeys = fullKeys();

}  // namespace

std::string_view regionVariantKey(int number) noexcept {
    if (findRegion(number) == nullptr) return {};
    const FullKey& f = FullKeys[number - 1];
    return std::string_view(f.bytes, f.size);
}

}  // namespace western

int western_region_count() noexcept {
    return western::RegionCount;
}

std::string_view western_region_key(int region) noexcept {
    const western::Region* r = western::findRegion(region);
    return r != nullptr ? r->key : std::string_view{};
}

std::string_view western_region_name(int region) noexcept {
    const western::Region* r = western::findRegion(region);
    return r != nullptr ? r->name : std::string_view{};
}

WesternReform western_reform(int region) noexcept {
    const western::Region* r = western::findRegion(region);
    if (r == nullptr) return {};
    return WesternReform{r->lastJulianDay, r->firstGregorianDay};
}

std::string_view style_key(Style s) noexcept {
    switch (s) {
        case Style::julian:
            return "julian";
        case Style::swedish:
            return "swedish";
        case Style::gregorian:
            return "gregorian";
    }
    return {};
}

}  // namespace v1
}  // namespace vesk
