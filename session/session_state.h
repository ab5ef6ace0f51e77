// The program-wide record and the screen numbers: data only.
#pragma once

#include <cstdint>

#include "vesk/types.h"

namespace vesk {

// Next screen to run; a negative value -N means Esc was pressed on screen N.
using ScreenState = std::int16_t;
constexpr ScreenState Title = 1;
constexpr ScreenState ChooseCalendar = 2;
constexpr ScreenState EnterDate = 3;
constexpr ScreenState ShowResult = 4;
constexpr ScreenState Quit = 5;

constexpr Day EmptySlot = -1;
constexpr int HistorySize = 10;

struct HistoryRing {
    Day slots[HistorySize] = {};
    std::int16_t top = 0;    // slot of the newest saved day
    std::int16_t depth = 0;  // saved days already returned by the walk back
};

// A calendar as an index into the per-calendar tables of the screens.
constexpr int indexOf(Calendar c) {
    return static_cast<int>(c);
}

// The current variant number of each calendar, read by calendar.
struct VariantNumbers {
    std::uint8_t number[calendar_count] = {};
    constexpr std::uint8_t& operator[](Calendar c) { return number[indexOf(c)]; }
    constexpr std::uint8_t operator[](Calendar c) const { return number[indexOf(c)]; }
    constexpr std::uint8_t& operator[](int k) { return number[k]; }
    constexpr std::uint8_t operator[](int k) const { return number[k]; }
    constexpr std::uint8_t* begin() { return number; }
    constexpr std::uint8_t* end() { return number + calendar_count; }
    constexpr const std::uint8_t* begin() const { return number; }
    constexpr const std::uint8_t* end() const { return number + calendar_count; }
};

// Zero-initialised ({}), this is the state before start-up; app/startup.h
// gives it the initial values.
struct SessionState {
    ScreenState screen = 0;
    Calendar currentCalendar = Calendar::gregorian;
    Day currentDay = 0;
    Date currentDate;
    Day totalJumpBase = 0;
    HistoryRing history;
    bool dateInvalid = false;
    Status status = Status::valid;
    bool showMonthNumbers = false;
    bool astronomicalCount = false;
    bool negativeYears = false;
    VariantNumbers variantOf;
    std::int16_t yuan = 0;
    std::int32_t uighurMonthLength = 0;
    bool malikiLeapFlag = false;
    bool uighurLeapFlag = false;
    std::int32_t hebrewYearLength = 0;
};

}  // namespace vesk
