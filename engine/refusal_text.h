// The sentence that explains a refused date, in code page 437: shared by the
// public interface and the screens.
#pragma once

#include <string>

#include "engine/types.h"

namespace vesk {
inline namespace v1 {

// The sentence for status after a refused date of kind (variant) with month
// position month: one row, or two for NotLeapYear and MonthAbsent. Both empty
// for a status without a sentence. monthDays is the length to quote: the
// month's in a common year (Ve-Adar: in a leap year; Uighur: the year's own).
struct RefusalText {
    std::string firstRow;
    std::string secondRow;
};
RefusalText refusalText(Calendar kind, int variant, Status status, int month, int monthDays);

}  // namespace v1
}  // namespace vesk
