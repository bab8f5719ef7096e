/*
 * Keeps two reward tracks in Prefs, one fed by stars and one by levels. Each has a running count
 * and an index into its own fixed table of boxes, and changing one leaves the other as it is.
 * Counts are bounded at 0 and INT_MAX, while an index that runs off the end of the table returns
 * to the first box. Changes of a count are announced through an event, changes of an index are
 * not.
 */
#include "game/data/DataBonus.h"

#include <climits>
#include <string>

#include "engine/services/Prefs.h"
#include "game/data/StoredNumber.h"

using engine::Prefs;

namespace {
constexpr int goldKind = 1;

// Every box gives gold and two single tools, so the table is written as (gold, kind, kind).
constexpr std::array<DataBonus::BonusBox, DataBonus::boxCount> boxesOf(
    const std::array<std::array<int, 3>, DataBonus::boxCount>& goldAndTools) {
    // The row {20, 3, 2} becomes kinds {1, 3, 2} with amounts {20, 1, 1}: 20 gold, one of tool 2
    // and one of tool 1.
    std::array<DataBonus::BonusBox, DataBonus::boxCount> boxes{};
    for (int i = 0; i < DataBonus::boxCount; ++i) {
        const auto& [gold, firstTool, secondTool] = goldAndTools[i];
        boxes[i] = {{{goldKind, firstTool, secondTool}, {gold, 1, 1}}};
    }
    return boxes;
}

// The upper bound is boxCount itself, one past the last box, so that a step off the end can be
// seen: 42 + 1 gives 43 and so 0. A longer jump also lands on 0 and does not carry its remainder.
int nextIndex(int index, int value) {
    const int next = StoredNumber::Add(index, value, 0, DataBonus::boxCount);
    return next >= DataBonus::boxCount ? 0 : next;
}
}  // namespace

// The stored index points into this order, so moving rows changes which box a player gets next. A
// missing row would still compile and leave a box of zeros at the end.
const std::array<DataBonus::BonusBox, DataBonus::boxCount> DataBonus::starBonus = boxesOf({{
    {20, 3, 2}, {15, 5, 4}, {15, 5, 3}, {10, 7, 3}, {10, 8, 4}, {20, 6, 3}, {15, 2, 5}, {20, 6, 3}, {10, 5, 2},
    {20, 7, 3}, {15, 6, 2}, {15, 5, 3}, {15, 6, 3}, {10, 8, 2}, {15, 5, 2}, {15, 8, 4}, {15, 5, 2}, {15, 6, 2},
    {20, 7, 2}, {10, 6, 3}, {20, 8, 3}, {20, 7, 3}, {10, 7, 3}, {10, 7, 3}, {10, 6, 4}, {15, 7, 2}, {10, 5, 4},
    {20, 6, 2}, {10, 8, 2}, {20, 8, 2}, {10, 8, 2}, {15, 8, 3}, {15, 8, 4}, {15, 8, 3}, {15, 8, 4}, {10, 8, 4},
    {15, 8, 2}, {10, 6, 4}, {10, 7, 2}, {20, 8, 4}, {10, 6, 4}, {10, 5, 2}, {20, 6, 4},
}});

const std::array<DataBonus::BonusBox, DataBonus::boxCount> DataBonus::levelBonus = boxesOf({{
    {15, 2, 6}, {25, 5, 4}, {30, 8, 4}, {15, 6, 4}, {20, 8, 2}, {30, 4, 8}, {30, 6, 2}, {20, 6, 2}, {20, 7, 2},
    {30, 5, 4}, {30, 7, 4}, {15, 3, 8}, {15, 3, 8}, {25, 7, 4}, {30, 7, 4}, {10, 4, 6}, {25, 5, 3}, {20, 8, 2},
    {25, 3, 8}, {25, 7, 3}, {10, 2, 5}, {25, 6, 4}, {10, 8, 4}, {10, 7, 3}, {30, 6, 2}, {15, 6, 3}, {25, 3, 5},
    {20, 7, 4}, {15, 8, 4}, {30, 7, 3}, {30, 5, 4}, {10, 4, 6}, {20, 2, 7}, {10, 7, 4}, {30, 6, 3}, {10, 6, 4},
    {10, 8, 2}, {15, 7, 4}, {25, 4, 7}, {20, 8, 4}, {25, 2, 8}, {15, 7, 4}, {30, 3, 7},
}});

int DataBonus::GetStarBonusStarCount() const { return StoredNumber::Read("StarBonusStarCount", 0, INT_MAX); }

// The count is stored before the event, so a listener that reads it gets the new one. With a count
// of 3, a change of -5 stores 0 and announces -5.
void DataBonus::ChangeStarBonusStarCount(int value) {
    Prefs::SetInt("StarBonusStarCount", StoredNumber::Add(GetStarBonusStarCount(), value, 0, INT_MAX));
    OnStarBonusStarCountChange.Invoke(value);
}

// Bounded to the last entry, so the answer can serve as a subscript of starBonus.
int DataBonus::GetStarBonusIndex() const { return StoredNumber::Read("StarBonusIndex", 0, boxCount - 1); }

void DataBonus::ChangeStarBonusIndex(int value) {
    Prefs::SetInt("StarBonusIndex", nextIndex(GetStarBonusIndex(), value));
}

int DataBonus::GetLevelBonusLevelCount() const { return StoredNumber::Read("LevelBonusLevelCount", 0, INT_MAX); }

// Stores first and announces afterwards, as for the stars.
void DataBonus::ChangeLevelBonusLevelCount(int value) {
    Prefs::SetInt("LevelBonusLevelCount", StoredNumber::Add(GetLevelBonusLevelCount(), value, 0, INT_MAX));
    OnLevelBonusLevelCountChange.Invoke(value);
}

int DataBonus::GetLevelBonusIndex() const { return StoredNumber::Read("LevelBonusIndex", 0, boxCount - 1); }

void DataBonus::ChangeLevelBonusIndex(int value) {
    Prefs::SetInt("LevelBonusIndex", nextIndex(GetLevelBonusIndex(), value));
}
