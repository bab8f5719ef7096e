/*
 * Keeps the moves, score and goals of one play of a level and records its result. The constructor
 * copies what it needs from the level map; after that, changes come through the methods, which
 * announce them by events that displays can follow. Cleared pieces and goals meet through
 * GoalKind, which maps both to the same TargetType. Nothing here ends the level by itself: the
 * caller checks GoalsMet and the moves, then calls Win or Lose.
 */
#include "game/match/LevelRules.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/services/Prefs.h"
#include "game/board/MatchLevelMap.h"
#include "game/data/ManagerData.h"
#include "game/types/BombType.h"

namespace {
// A colour gives `first` + colour - 1; any other value the first goal kind.
TargetType ColourKind(TargetType first, int value) {
    if (!IsColour(value)) return TargetType::TargetItem01;
    // Needs the kinds of one family to stand in colour order without breaks in TargetType: colour
    // 3 gives the kind two after `first`.
    return static_cast<TargetType>(ToInt(first) + value - 1);
}
}  // namespace

LevelRules::LevelRules(int levelIndex, const MatchLevelMap& level)
    : levelIndex_(levelIndex),
      startFrame_(engine::Time::frameCount),
      moves_(level.moveValue), oneStarScore_(level.targetScore) {
    // The three target lists are read by the same index, so the type and value lists must be at
    // least as long as the count list.
    for (std::size_t i = 0; i < level.targetItemCountValue.size(); ++i)
        goals_.push_back({GoalKind(level.targetItemType[i], level.targetItemValue[i]), 0, level.targetItemCountValue[i]});
}

TargetType LevelRules::GoalKind(ItemType itemType, int value) {
    switch (itemType) {
        case ItemType::ItemNormal: return ColourKind(TargetType::TargetItem01, value);
        case ItemType::ItemBallNormal: return TargetType::TargetBallNormal;
        case ItemType::ItemBallColor: return ColourKind(TargetType::TargetBallColor1, value);
        case ItemType::ItemBoxNormal: return TargetType::TargetItemBoxNormal;
        case ItemType::ItemBoxColor: return ColourKind(TargetType::TargetItemBoxColor1, value);
        case ItemType::ItemBoxIron: return TargetType::TargetItemBoxIron;
        case ItemType::ItemCake: return TargetType::TargetItemCake;
        case ItemType::ItemEgg: return TargetType::TargetItemEggNormal;
        case ItemType::ItemSheep: return TargetType::TargetItemSheep;
        case ItemType::ItemCorn: return TargetType::TargetItemCorn;
        case ItemType::ItemFlower: return TargetType::TargetItemFlower;
        case ItemType::ItemMonster: return TargetType::TargetItemMonster;
        case ItemType::ItemJelly: return TargetType::TargetItemJelly;
        case ItemType::ItemBear: return TargetType::TargetItemBear;
        case ItemType::ItemWatermelon: return TargetType::TargetItemWatermelon;
        case ItemType::ItemSodaBox: return TargetType::TargetItemSodaBox;
        case ItemType::ItemIceCream1X1:
        case ItemType::ItemIceCream2X2: return TargetType::TargetItemIceCream;
        case ItemType::ItemGem: return TargetType::TargetItemGem;
        case ItemType::ItemHoney: return TargetType::TargetItemHoney;
        case ItemType::ItemLight: return TargetType::TargetItemLight;
        case ItemType::SlotBubble: return TargetType::TargetSlotBubble;
        default: return TargetType::TargetItem01;
    }
}

void LevelRules::ChangeMoves(int value) {
    // Moves stop at zero: with 3 left, a change of -5 leaves 0, and listeners receive that 0, not
    // the change.
    moves_ = std::max(0, moves_ + value);
    OnMovesChanged.Invoke(moves_);
}

void LevelRules::AddScore(int points) {
    score_ += points;
    OnScoreChanged.Invoke(score_);
}

float LevelRules::StarScale(int score) const {
    return std::clamp(float(score) / (float(oneStarScore_) * kFullScale), 0.f, 1.f);
}

int LevelRules::Stars() const {
    const float scale = StarScale(score_);
    int stars = 0;
    // The last mark reached decides, so kStarMarks must rise: a scale past the first two marks but
    // short of the third gives 2.
    for (std::size_t i = 0; i < kStarMarks.size(); ++i)
        if (scale >= kStarMarks[i]) stars = static_cast<int>(i) + 1;
    return stars;
}

bool LevelRules::GoalsMet() const {
    // A level without goals counts as met from the start, since all_of is true for an empty list.
    return std::ranges::all_of(goals_, [](const Goal& goal) { return goal.done >= goal.target; });
}

int LevelRules::CountCleared(ItemType itemType, int value, glm::vec3 from) {
    const TargetType kind = GoalKind(itemType, value);
    for (std::size_t i = 0; i < goals_.size(); ++i) {
        // A full goal is passed over, so two goals of one kind fill in turn: with targets 5 and 3,
        // the sixth piece counts for the second. Each piece counts once, and -1 means that no goal
        // needed it.
        if (goals_[i].kind != kind || goals_[i].done >= goals_[i].target) continue;
        ++goals_[i].done;
        OnGoalCounted.Invoke(static_cast<int>(i), from);
        return static_cast<int>(i);
    }
    return -1;
}

void LevelRules::RaiseGoal(TargetType kind) {
    for (std::size_t i = 0; i < goals_.size(); ++i) {
        if (goals_[i].kind != kind) continue;
        // Every goal of the kind grows, even one already met, so GoalsMet can turn from true back
        // to false.
        ++goals_[i].target;
        OnGoalRaised.Invoke(static_cast<int>(i));
    }
}

long long LevelRules::FramesPlayed() const { return engine::Time::frameCount - startFrame_; }

const LevelRules::Record& LevelRules::Win() {
    // A repeated call returns the first record without writing again. Points added after the win
    // are therefore not in it, so add them before calling.
    if (result_ == Result::Won) return record_;
    const bool wasPlaying = result_ == Result::Playing;
    result_ = Result::Won;
    record_.score = score_;
    record_.stars = Stars();
    DataLevel& levels = ManagerData::Instance()->dataLevel;
    // The record, the level box count and the next level belong together: a win is counted once.
    engine::Prefs::Transaction write;
    // `write` lives until the function returns, so the OnDecided listeners below also run within
    // the transaction.
    levels.SetLevelScore(levelIndex_, record_.score);
    levels.SetLevelStarCount(levelIndex_, record_.stars);
    // Only the first win finds the next level locked. Replaying a passed level updates its score
    // and stars but leaves unlockedNext and the level box count alone.
    if (!levels.GetLevelUnlock(levelIndex_ + 1)) {
        record_.unlockedNext = true;
        ManagerData::Instance()->dataBonus.ChangeLevelBonusLevelCount(1);
        levels.SetLevelUnlock(levelIndex_ + 1, true);
    }
    // OnDecided fires only on leaving Playing. A win after a loss is still recorded, but not
    // announced a second time.
    if (wasPlaying) OnDecided.Invoke(result_);
    return record_;
}

void LevelRules::Lose() {
    if (result_ == Result::Lost) return;
    const bool wasPlaying = result_ == Result::Playing;
    result_ = Result::Lost;
    if (wasPlaying) OnDecided.Invoke(result_);
}
