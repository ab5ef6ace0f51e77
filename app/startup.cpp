#include "app/startup.h"

#include <string>

#include "session/adapter.h"

namespace vesk {

void startSession(SessionState& s) {
    s = SessionState{};
    initCalendarEngine(s);
    s.screen = Title;
    s.history.top = 9;
    s.history.depth = 0;
    s.totalJumpBase = -1;
    for (Day& slot : s.history.slots)
        slot = EmptySlot;
    s.currentCalendar = Calendar::gregorian;
}

bool directVideoFromArguments(const std::vector<std::string_view>& args) {
    for (std::string_view arg : args) {
        std::string upper(arg);
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (upper == "FSA" || upper == "FAST") return true;
        if (upper == "JP") return false;
    }
    return true;
}

}  // namespace vesk
