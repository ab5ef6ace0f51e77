#include <string>

#include "present/names.h"
#include "present/wording.h"
#include "session/adapter.h"
#include "vesk/detail/ascii.h"

namespace vesk {

namespace {

// The length quoted is the month's in a common year. A month that a common
// year lacks (Ve-Adar) can only overflow in a leap year, so quote that one.
int quotedLength(const SessionState& s, Calendar kind, int month) {
    const auto m = static_cast<std::int16_t>(month);
    int length = monthLength(s, kind, m, false);
    if (length == 0 && kind != Calendar::uighur) length = monthLength(s, kind, m, true);
    return length;
}

}  // namespace

std::string ValidationMessage::oneLine() const {
    if (secondRow.empty()) return firstRow;
    return firstRow + " " + secondRow;
}

ValidationMessage composeValidationMessage(const SessionState& s, Calendar kind, int month) {
    const bool knownMonth = kind < Calendar::day_number && month >= 1 && month <= 13;
    const int variant = indexOf(kind) < calendar_count ? s.variantOf[kind] : 1;
    RefusalText text =
        refusalText(kind, variant, s.status, month, knownMonth ? quotedLength(s, kind, month) : 0);
    ValidationMessage message;
    message.firstRow = std::string(ValidationBanner) + text.firstRow;
    message.secondRow = std::move(text.secondRow);
    return message;
}

// The status key in upper camel case ("not_leap_year": "NotLeapYear").
std::string statusName(Status status) {
    const std::string_view key = status_key(status);
    if (key.empty()) return "Unknown";
    std::string name;
    bool upper = true;
    for (char c : key) {
        if (c == '_') {
            upper = true;
            continue;
        }
        name += upper ? detail::ascii_upper(c) : c;
        upper = false;
    }
    return name;
}

}  // namespace vesk
