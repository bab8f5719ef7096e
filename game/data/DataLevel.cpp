/*
 * Reads and writes progress straight in the preferences, under keys made of a prefix and the level
 * index. Flags count as set only when the stored number is exactly 1, while star counts and scores
 * are clamped as they are read. No setter here raises an event, so a display has to ask again
 * after a change.
 */
#include "game/data/DataLevel.h"

#include <climits>
#include <string>

#include "engine/services/Prefs.h"
#include "game/data/StoredNumber.h"

using engine::Prefs;

namespace {
constexpr int kMostStars = 3;

std::string starCollectKey(int levelIndex, int starIndex) {
    // The word between the numbers keeps level 1, star 23 ("CollectStar1Star23") apart from level
    // 12, star 3 ("CollectStar12Star3").
    return "CollectStar" + std::to_string(levelIndex) + "Star" + std::to_string(starIndex);
}
}  // namespace

bool DataLevel::GetLevelUnlock(int levelIndex) const {
    return Prefs::GetInt("LevelUnlock" + std::to_string(levelIndex)) == 1;
}

void DataLevel::SetLevelUnlock(int levelIndex, bool isUnlock) {
    Prefs::SetInt("LevelUnlock" + std::to_string(levelIndex), isUnlock ? 1 : 0);
}

int DataLevel::GetLevelStarCount(int levelIndex) const {
    return StoredNumber::Read("LevelStar" + std::to_string(levelIndex), 0, kMostStars);
}

void DataLevel::SetLevelStarCount(int levelIndex, int count) {
    if (count > GetLevelStarCount(levelIndex)) Prefs::SetInt("LevelStar" + std::to_string(levelIndex), count);
}

int DataLevel::GetLevelScore(int levelIndex) const {
    return StoredNumber::Read("LevelScore" + std::to_string(levelIndex), 0, INT_MAX);
}

void DataLevel::SetLevelScore(int levelIndex, int value) {
    // A first score of 0 writes nothing, since a level without an entry already reads as 0.
    if (value > GetLevelScore(levelIndex)) Prefs::SetInt("LevelScore" + std::to_string(levelIndex), value);
}

bool DataLevel::GetStarCollectState(int levelIndex, int starIndex) const {
    return Prefs::GetInt(starCollectKey(levelIndex, starIndex)) == 1;
}

void DataLevel::SetStarCollectState(int levelIndex, int starIndex, bool isCollect) {
    Prefs::SetInt(starCollectKey(levelIndex, starIndex), isCollect ? 1 : 0);
}
