#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "game/frame/PanelBase.h"
#include "game/types/RewardVector.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// The lucky spin, opened over the extra-moves offer: for gold the wheel turns and stops on one of its
// eight segments, drawn uniformly; half give five more moves, the others one in-level tool.
class PanelSpin : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr int kSegments = 8;
    static constexpr float kSegmentAngle = 360.f / kSegments;
    static constexpr float kTurnTime = 5.f;
    static constexpr float kResultTime = 2.f;
    static constexpr int kMoves = 5;
    // What each segment gives: a tool 1 to 7, or 0 for five moves.
    static constexpr std::array<int, kSegments> segmentTool{3, 0, 2, 0, 1, 0, 4, 0};

    engine::GameObject* table = nullptr;
    engine::GameObject* bonusLight = nullptr;
    int bonusIndex = 0;
    engine::Button* buttonExit = nullptr;
    engine::Button* buttonSpin = nullptr;
    engine::GameObject* bonusMask = nullptr;
    engine::Image* bonusImage = nullptr;
    // The "+5" over the result of a moves segment.
    engine::GameObject* bonusMoves = nullptr;
    std::array<std::string, kSegments> bonusSprite{};

    void OnEnter() override;
    // Too little gold opens the gold shop and takes nothing.
    void ButtonStop();
    // Takes the turn's price and grants the prize the wheel stopped on, in one write.
    void PayPrize();
    void Spin();
    // The segment under the pointer at the wheel's present angle.
    int SegmentUnderPointer() const;
    static int DrawSegment();
    // Gives moves to the level being played and lets it go on; false when no level is played. The
    // level's side sets it, so the economy does not reach into the match.
    static std::function<bool(int moves)>& MovesHandler();

private:
    void IdleTurn();
    void SetButtons(bool interactive);
    engine::Task Turn();
};
