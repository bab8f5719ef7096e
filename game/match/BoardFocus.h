#pragma once
#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/FocusField.h"

namespace engine {
class GameObject;
}
class MatchController;

// The board's stop in the keyboard focus: a ring over one cell that the arrows move, passing over
// the gaps. Return or Space presses the screen over the cell exactly as a finger would, so the ring
// never changes what a tap does. A tutorial step's cell to tap takes the ring. It draws above the
// tutorial's mask and under the panels.
class BoardFocus : public engine::FocusField {
public:
    static constexpr const char* kRingSprite = "BoardFocusRing";
    static constexpr int kSortingOrder = 50;
    static constexpr float kRingSize = 0.9f;  // world units, a little more than a piece

    // The cell in focus, (row, column); none before the board is first focused.
    glm::ivec2 Cell() const { return cell_; }

    // The level whose board it is; the scene hands it once the level is built.
    void ShowLevel(MatchController& level);

    bool CanFocus() const override;
    glm::vec2 FocusPoint() const override;
    void ShowFocus(bool shown) override;
    void Navigate(glm::ivec2 step) override;
    void Submit() override;
    void Update() override;

private:
    bool IsCell(glm::ivec2 cell) const;
    glm::vec3 CellPosition(glm::ivec2 cell) const;
    // The cell nearest the board's middle, where the ring first shows.
    glm::ivec2 MiddleCell() const;
    // The cell the tutorial's step now shown asks to be tapped; none when no step is shown.
    bool TutorialCell(glm::ivec2& cell) const;
    void Place();

    engine::Weak<MatchController> level_;
    engine::Weak<engine::GameObject> ring_;
    glm::ivec2 cell_{-1, -1};
    bool shown_ = false;
    // The ring waits for the opening (pre-level tools, the goals' card) to leave the board to the player.
    bool opened_ = false;
    int tutorialStepSeen_ = -1;
};
