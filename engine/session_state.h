// The program-wide record and the screen numbers: data only.
#pragma once

#include <cstdint>

#include "engine/types.h"

namespace vesk {

// Next screen to run; a negative value -N means Esc was pressed on screen N.
using ScreenState = std::int16_t;
constexpr ScreenState Title = 1;
constexpr ScreenState ChooseCalendar = 2;
constexpr ScreenState EnterDate = 3;
constexpr ScreenState ShowResult = 4;
constexpr ScreenState Quit = 5;

constexpr JulianDay EmptySlot = -1;
constexpr int HistorySize = 10;

struct HistoryRing {
    JulianDay slots[HistorySize] = {};
    std::int16_t top = 0;    // slot of the newest saved day
    std::int16_t depth = 0;  // saved days already returned by the walk back
};

// Zero-initialised ({}), this is the state before start-up; app/startup.h
// gives it the initial values.
struct SessionState {
    ScreenState screen = 0;
    CalendarKind currentCalendar = Gregorian;
    JulianDay currentDay = 0;
    CalendarDate currentDate;
    JulianDay totalJumpBase = 0;
    HistoryRing history;
    bool dateInvalid = false;
    std::int16_t status = Valid;  // a ConversionStatus
    bool showMonthNumbers = false;
    bool astronomicalCount = false;
    bool negativeYears = false;
    std::uint8_t variantOf[CalendarCount] = {};
    std::int16_t yuan = 0;
    std::int32_t uighurMonthLength = 0;
    bool malikiLeapFlag = false;
    bool uighurLeapFlag = false;
    std::int32_t hebrewYearLength = 0;
};

}  // namespace vesk
