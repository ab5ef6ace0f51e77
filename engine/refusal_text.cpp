#include "engine/refusal_text.h"

#include "engine/name_tables.h"

namespace vesk {
inline namespace v1 {

RefusalText refusalText(Calendar kind, int variant, Status status, int month, int monthDays) {
    RefusalText text;
    const std::string name(monthNameOf(kind, variant, month));
    const bool knownMonth = kind < Calendar::day_number && month >= 1 && month <= 13;
    const std::string length = knownMonth ? std::to_string(monthDays) : "?";
    switch (status) {
        case Status::day_beyond_month:
            text.firstRow = "The month " + name + " has only " + length + " days.";
            break;
        case Status::not_leap_year:
            text.firstRow = "Since this is not a leap year,";
            text.secondRow = "the month " + name + " has only " + length + " days";
            break;
        case Status::too_early:
            text.firstRow = "This date is too early.";
            break;
        case Status::month_absent:
            text.firstRow = "Since this year is not a leap year,";
            text.secondRow = "the month " + name + " does not occur.";
            break;
        case Status::heshvan_short:
            text.firstRow = "In this year the month Heshvan has only 29 days.";
            break;
        case Status::kislev_short:
            text.firstRow = "In this year the month Kislev has only 29 days.";
            break;
        case Status::too_late:
            text.firstRow = "This date is too late.";
            break;
        case Status::month_of_29_days:
            text.firstRow = "In this year the month " + name + " has only 29 days.";
            break;
        default:
            break;
    }
    return text;
}

}  // namespace v1
}  // namespace vesk
