#pragma once
#include <array>

#include "game/match/LevelPanel.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The offer of five more moves for gold when a level runs out of moves; the second offer of a play
// adds a circle bomb, the third and later a colour bomb, each dearer than the one before.
class PanelAddMove : public LevelPanel {
public:
    // The panel, and the bombs that fly from it onto the board.
    static void RegisterTemplates();
    static constexpr int kAddedMoves = 5;
    static constexpr float kReferenceAspect = 1.7777778f;
    // Which offer of this play is shown: 1, 2, or 3 for the third and every later one.
    int playOnCount = 0;
    engine::Text* priceText = nullptr;
    // [0] the five moves, [1] the circle bomb, [2] the colour bomb.
    std::array<engine::GameObject*, 3> toolSlot{};
    bool isPlayOn = false;

    // The body's width for a screen of this shape: 1 on 9:16, narrower on taller screens.
    static float WidthForScreen(int width, int height);

    void Init() override;
    // The moves the lucky spin draws go to `level`, which then goes on.
    static void GiveSpinMovesTo(MatchController& level);
    // Drops in from above the screen, overshooting a little as it lands.
    void Enter() override;
    // Goes back up; declined with no moves left, the level fails at once, while the offer rises.
    void Close() override;
    void OnEnter() override;
    void ShowTool();
    void ShowPrice();
    int Price() const;
    // Pays and plays on; gold short opens the gold shop over the offer and takes nothing.
    void ButtonAddMove();
    // Closes the open offer, and whatever it opened over itself, as the close buttons do, at once:
    // the failure panel opens in this frame.
    static void DeclineOpenOffer();
    // The lucky spin opens over the offer, which stays beneath it.
    void ButtonSpin();
    void AddMove();
    // The bomb lands on a plain piece drawn from those on the board; with none it is skipped.
    void AddBomb(int bombValue);
};
