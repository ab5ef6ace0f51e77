#include "result/history.h"

#include "engine/types.h"

namespace vesk {

namespace {

int older(int slot) {
    return (slot + HistorySize - 1) % HistorySize;
}
int newer(int slot) {
    return (slot + 1) % HistorySize;
}

}  // namespace

void saveDay(HistoryRing& h, Day day) {
    if (day < first_day || day > last_day) return;
    if (h.slots[h.top] == day) return;

    int i = older(h.top);
    while (i != h.top && h.slots[i] != EmptySlot && h.slots[i] != day)
        i = older(i);

    if (h.slots[i] == day) {
        // The days newer than the copy close up over it, in their order.
        for (int j = i; j != h.top; j = newer(j))
            h.slots[j] = h.slots[newer(j)];
    } else {
        // The slot after top is empty or, with all ten in use, the oldest.
        h.top = static_cast<std::int16_t>(newer(h.top));
    }
    h.slots[h.top] = day;
}

Day stepBack(HistoryRing& h) {
    const int here = (h.top + HistorySize - h.depth) % HistorySize;
    const Day r = h.slots[here];
    if (h.depth == HistorySize - 1 || r == EmptySlot || h.slots[older(here)] == EmptySlot)
        h.depth = 0;
    else
        ++h.depth;
    return r;
}

std::optional<Day> jumpBack(HistoryRing& h, Day currentDay) {
    Day d = stepBack(h);
    if (d == currentDay) d = stepBack(h);
    if (d != EmptySlot && d != currentDay) return d;
    return std::nullopt;
}

}  // namespace vesk
