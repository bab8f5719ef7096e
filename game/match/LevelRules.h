#pragma once
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "game/types/ItemType.h"
#include "game/types/PlayerAction.h"
#include "game/types/TargetType.h"

class MatchLevelMap;

// The rules of the level being played: its moves, score, stars and goals, and how it ended. The
// level displays only show what these announce, so a level plays to its end with no display at all.
class LevelRules {
public:
    struct Goal {
        TargetType kind = TargetType::TargetItem01;
        // Cleared so far, and asked for.
        int done = 0;
        int target = 0;
    };
    enum class Result { Playing, Won, Lost };
    // What a win stored.
    struct Record {
        int score = 0;
        int stars = 0;
        // The next level was locked and is open now.
        bool unlockedNext = false;
    };

    // The stars are earned as the score reaches these fractions of 2.5 times the level's score: at
    // half, once and 1.75 times it.
    static constexpr std::array<float, 3> kStarMarks{0.2f, 0.4f, 0.7f};
    static constexpr float kFullScale = 2.5f;

    // The moves left, never below 0.
    engine::Event<int> OnMovesChanged;
    // The new score.
    engine::Event<int> OnScoreChanged;
    // Goal `goal` counted a piece cleared at the scene position `from`.
    engine::Event<int, glm::vec3> OnGoalCounted;
    // Goal `goal` asks for one more.
    engine::Event<int> OnGoalRaised;
    // The level took an action of the player's: what a replay keeps.
    engine::Event<const PlayerAction&> OnPlayerAction;
    // The level was won or lost.
    engine::Event<Result> OnDecided;

    // Level `levelIndex` with the moves, star score and goals of `level`, nothing cleared, nothing
    // scored.
    LevelRules(int levelIndex, const MatchLevelMap& level);

    // The goal kind a cleared piece of (itemType, value) counts for.
    static TargetType GoalKind(ItemType itemType, int value);

    int Moves() const { return moves_; }
    // Adds `value` moves (negative to spend them); never below 0.
    void ChangeMoves(int value);
    int Score() const { return score_; }
    void AddScore(int points);
    // 0 to 3: the marks of the star scale the score has passed.
    int Stars() const;
    // How far the star scale is filled by `score`, 0 to 1.
    float StarScale(int score) const;
    const std::vector<Goal>& Goals() const { return goals_; }
    bool GoalsMet() const;
    // Counts one cleared piece for the first goal of its kind still open; the goal's index, or -1
    // when no open goal takes it.
    int CountCleared(ItemType itemType, int value, glm::vec3 from);
    // One more piece to clear for every goal of `kind`.
    void RaiseGoal(TargetType kind);

    // Announces an action of the player's that the level took.
    void TakeAction(const PlayerAction& action) const { OnPlayerAction.Invoke(action); }
    // The frames the level has run since its rules were made: the clock of a replay.
    long long FramesPlayed() const;

    Result LevelResult() const { return result_; }
    // The level is won: its score and stars, and the next level with the level box's count, are
    // stored in one write. Once only; later calls return what the first stored.
    const Record& Win();
    const Record& WonRecord() const { return record_; }
    void Lose();

private:
    int levelIndex_ = 0;
    long long startFrame_ = 0;
    int moves_ = 0;
    int score_ = 0;
    int oneStarScore_ = 0;
    std::vector<Goal> goals_;
    Result result_ = Result::Playing;
    Record record_;
};
