// Era epochs: the day before day 1 of month 1 of year 1 of each variant.
#include "engine/calendar.h"

namespace vesk {

const std::int32_t EpochTable[CalendarCount][4] = {
    {1721425, 0, 0, 0},                    // Gregorian
    {1721423, 1707543, 0, 0},              // Julian: Anno Domini, Spanish era
    {347997, 0, 0, 0},                     // Hebrew
    {1448637, 1603397, 1763632, 1771297},  // Egyptian
    {1607738, 1607708, 0, 0},              // Byzantine
    {1825029, 1825029, 1710706, 1603322},  // Coptic
    {1948438, 1948438, 1948439, 1948439},  // Islamic
    {1952062, 1952062, 2048117, 0},        // Persian
    {2115235, 2100625, 2115235, 2115235},  // Maliki
    {2182763, 2182763, 0, 0},              // Uighur
    {-1, 0, 0, 0},                         // Day Number
};

}  // namespace vesk
