#include "engine/calendar.h"
#include "tools/vesk_convert/formats.h"

namespace vesk::convert {

SessionState viewSession(const Options& options) {
    SessionState s{};
    initCalendarEngine(s);
    s.yuan = 1;
    for (int k = 0; k < CalendarCount; ++k)
        s.variantOf[k] = options.variants[k];
    s.showMonthNumbers = options.showMonthNumbers;
    s.astronomicalCount = options.astronomicalCount;
    s.negativeYears = options.negativeYears;
    return s;
}

void prepareView(SessionState& view, const DateEntry& e) {
    view.variantOf[e.kind] = static_cast<std::uint8_t>(e.variant);
    view.status = e.status;
    view.hebrewYearLength = e.hebrewYearLength;
    view.malikiLeapFlag = e.malikiLeapFlag;
    view.uighurLeapFlag = e.uighurLeapFlag;
}

}  // namespace vesk::convert
