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
    const bool knownMonth = kind < DayNumber && month >= 1 && month <= 13;
    const int variant = kind < CalendarCount ? s.variantOf[kind] : 1;
    RefusalText text = refusalText(kind, variant, s.status, month,
                                   knownMonth ? quotedLength(s, kind, month) : 0);
    ValidationMessage message;
    message.firstRow = std::string(ValidationBanner) + text.firstRow;
    message.secondRow = std::move(text.secondRow);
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
