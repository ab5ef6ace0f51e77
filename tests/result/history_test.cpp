#include "result/history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace vesk {
namespace {

HistoryRing emptyRing() {
    HistoryRing h;
    for (Day& slot : h.slots)
        slot = EmptySlot;
    h.top = 9;
    h.depth = 0;
    return h;
}

// The saved days, newest first.
std::vector<Day> newestFirst(const HistoryRing& h) {
    std::vector<Day> days;
    for (int k = 0; k < HistorySize; ++k) {
        const Day d = h.slots[(h.top + HistorySize - k) % HistorySize];
        if (d == EmptySlot) break;
        days.push_back(d);
    }
    return days;
}

// Going back from top, used slots first, then only empty ones; no day twice.
void expectInvariants(const HistoryRing& h) {
    ASSERT_GE(h.top, 0);
    ASSERT_LT(h.top, HistorySize);
    ASSERT_GE(h.depth, 0);
    ASSERT_LT(h.depth, HistorySize);
    bool seenEmpty = false;
    std::set<Day> held;
    for (int k = 0; k < HistorySize; ++k) {
        const Day d = h.slots[(h.top + HistorySize - k) % HistorySize];
        if (d == EmptySlot) {
            seenEmpty = true;
            continue;
        }
        EXPECT_FALSE(seenEmpty) << "used slot after an empty one, " << k << " back from top";
        EXPECT_TRUE(held.insert(d).second) << "day " << d << " held twice";
        EXPECT_GE(d, first_day);
        EXPECT_LE(d, last_day);
    }
}

std::vector<Day> walk(HistoryRing& h, int steps) {
    std::vector<Day> seen;
    for (int i = 0; i < steps; ++i)
        seen.push_back(stepBack(h));
    return seen;
}

TEST(HistoryRing, FirstDayGoesIntoSlotZero) {
    HistoryRing h = emptyRing();
    saveDay(h, 500);
    EXPECT_EQ(h.top, 0);
    EXPECT_EQ(h.slots[0], 500);
    expectInvariants(h);
}

TEST(HistoryRing, SavingAHeldDayMakesItNewestWithoutACopy) {
    HistoryRing h = emptyRing();
    for (Day d : {10, 20, 30})
        saveDay(h, d);
    saveDay(h, 10);
    EXPECT_EQ(newestFirst(h), (std::vector<Day>{10, 30, 20}));
    saveDay(h, 10);  // already newest: nothing moves
    EXPECT_EQ(newestFirst(h), (std::vector<Day>{10, 30, 20}));
    saveDay(h, 30);
    EXPECT_EQ(newestFirst(h), (std::vector<Day>{30, 10, 20}));
    expectInvariants(h);
}

TEST(HistoryRing, EleventhDayReplacesTheOldest) {
    HistoryRing h = emptyRing();
    for (Day d = 1; d <= 11; ++d)
        saveDay(h, d * 100);
    EXPECT_EQ(newestFirst(h),
              (std::vector<Day>{1100, 1000, 900, 800, 700, 600, 500, 400, 300, 200}));
    // A held day in a full ring moves up without dropping anything.
    saveDay(h, 200);
    EXPECT_EQ(newestFirst(h),
              (std::vector<Day>{200, 1100, 1000, 900, 800, 700, 600, 500, 400, 300}));
    expectInvariants(h);
}

TEST(HistoryRing, DaysOutsideTheRangeAreNotSaved) {
    HistoryRing h = emptyRing();
    saveDay(h, EmptySlot);
    saveDay(h, last_day + 1);
    EXPECT_TRUE(newestFirst(h).empty());
    saveDay(h, 0);
    saveDay(h, last_day);
    EXPECT_EQ(newestFirst(h), (std::vector<Day>{last_day, 0}));
}

TEST(HistoryRing, WalkGoesNewestFirstAndStartsAgain) {
    HistoryRing h = emptyRing();
    for (Day d : {1, 2, 3})
        saveDay(h, d);
    EXPECT_EQ(walk(h, 7), (std::vector<Day>{3, 2, 1, 3, 2, 1, 3}));
}

TEST(HistoryRing, WalkOfTenVisitsAllThenTheNewestAgain) {
    HistoryRing h = emptyRing();
    for (Day d = 1; d <= 13; ++d)
        saveDay(h, d);
    EXPECT_EQ(walk(h, 11), (std::vector<Day>{13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 13}));
}

TEST(HistoryRing, EmptyRingYieldsNothing) {
    HistoryRing h = emptyRing();
    EXPECT_EQ(stepBack(h), EmptySlot);
    EXPECT_EQ(h.depth, 0);
    EXPECT_FALSE(jumpBack(h, 42).has_value());
    EXPECT_EQ(h.depth, 0);
}

TEST(HistoryRing, JumpBackSkipsTheCurrentDay) {
    HistoryRing h = emptyRing();
    saveDay(h, 100);
    saveDay(h, 200);
    // F4 on 200, then F5 on 200 goes to the day saved before.
    EXPECT_EQ(jumpBack(h, 200), 100);

    HistoryRing single = emptyRing();
    saveDay(single, 7);
    EXPECT_FALSE(jumpBack(single, 7).has_value());
    EXPECT_EQ(jumpBack(single, 8), 7);
}

TEST(HistoryRing, InvariantsHoldUnderRandomUse) {
    std::mt19937 random(20261222);
    std::uniform_int_distribution<Day> fewDays(0, 14);  // many repeats
    std::uniform_int_distribution<int> action(0, 3);
    HistoryRing h = emptyRing();
    std::vector<Day> model;  // newest first
    for (int i = 0; i < 20000; ++i) {
        if (action(random) == 0) {
            const Day current = fewDays(random);
            const auto got = jumpBack(h, current);
            if (got) {
                EXPECT_NE(*got, current);
                EXPECT_NE(std::find(model.begin(), model.end(), *got), model.end());
            }
        } else {
            h.depth = 0;  // any other key ends the walk
            const Day d = fewDays(random);
            saveDay(h, d);
            std::erase(model, d);
            model.insert(model.begin(), d);
            if (model.size() > HistorySize) model.pop_back();
            ASSERT_EQ(newestFirst(h), model) << "after saving " << d << " at step " << i;
        }
        expectInvariants(h);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace vesk
