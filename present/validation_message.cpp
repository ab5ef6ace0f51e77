#include <string>

#include "engine/calendar.h"
#include "present/names.h"
#include "present/wording.h"

namespace vesk {

namespace {

// The length quoted is the month's in a common year. A month that a common
// year lacks (Ve-Adar) can only overflow in a leap year, so quote that one.
int quotedLength(const SessionState& s, CalendarKind kind, int month) {
    const auto m = static_cast<std::int16_t>(month);
    int length = monthLength(s, kind, m, false);
    if (length == 0 && kind != Uighur) length = monthLength(s, kind, m, true);
    return length;
}

}  // namespace

std::string ValidationMessage::oneLine() const {
    if (secondRow.empty()) return firstRow;
    return firstRow + " " + secondRow;
}

ValidationMessage composeValidationMessage(const SessionState& s, CalendarKind kind, int month) {
    ValidationMessage message;
    message.firstRow = ValidationBanner;
    const std::string name(monthName(s, kind, month));
    const bool knownMonth = kind < DayNumber && month >= 1 && month <= 13;
    const std::string length = knownMonth ? std::to_string(quotedLength(s, kind, month)) : "?";
    switch (s.status) {
        case DayBeyondMonth:
            message.firstRow += "The month " + name + " has only " + length + " days.";
            break;
        case NotLeapYear:
            message.firstRow += "Since this is not a leap year,";
            message.secondRow = "the month " + name + " has only " + length + " days";
            break;
        case TooEarly:
            message.firstRow += "This date is too early.";
            break;
        case MonthAbsent:
            message.firstRow += "Since this year is not a leap year,";
            message.secondRow = "the month " + name + " does not occur.";
            break;
        case HeshvanShort:
            message.firstRow += "In this year the month Heshvan has only 29 days.";
            break;
        case KislevShort:
            message.firstRow += "In this year the month Kislev has only 29 days.";
            break;
        case TooLate:
            message.firstRow += "This date is too late.";
            break;
        case MonthOf29Days:
            message.firstRow += "In this year the month " + name + " has only 29 days.";
            break;
        default:
            break;
    }
    return message;
}

std::string_view statusName(int status) {
    switch (status) {
        case NotRepresentable:
            return "NotRepresentable";
        case Valid:
            return "Valid";
        case DayBeyondMonth:
            return "DayBeyondMonth";
        case NotLeapYear:
            return "NotLeapYear";
        case TooEarly:
            return "TooEarly";
        case MonthAbsent:
            return "MonthAbsent";
        case HeshvanShort:
            return "HeshvanShort";
        case KislevShort:
            return "KislevShort";
        case TooLate:
            return "TooLate";
        case MonthOf29Days:
            return "MonthOf29Days";
        case NoSuchDayEarlier:
            return "NoSuchDayEarlier";
        default:
            return "Unknown";
    }
}

}  // namespace vesk
