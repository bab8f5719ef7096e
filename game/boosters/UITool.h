#pragma once
#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "game/match/LevelDisplay.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace engine
class UITipText;

// The four in-level tools under the board: strike one piece, sweep a row, sweep a column, shuffle.
// Index i of each array is tool i + 1.
class UITool : public LevelDisplay {
public:
    static constexpr int kToolCount = 4;
    // The level that teaches each tool, the first time it is played with that tool unlocked.
    static constexpr std::array<int, kToolCount> kTipLevel{10, 13, 17, 20};
    // The piece the hammer's tip points at.
    static constexpr int kTipRow = 8;
    static constexpr int kTipColumn = 4;

    std::array<engine::Image*, kToolCount> toolSlot{};
    std::array<engine::Image*, kToolCount> toolImage{};
    std::array<engine::Text*, kToolCount> toolCountText{};
    std::array<engine::GameObject*, kToolCount> toolCountAdd{};
    std::array<engine::GameObject*, kToolCount> toolCountSlot{};
    // Each button's own canvas, lifted above the tip's mask while its tool is taught.
    std::array<engine::Canvas*, kToolCount> toolCanvas{};
    engine::GameObject* tipMask = nullptr;
    // 0 no tip, 1 its first step is shown, 2 its second step is shown or it is closed.
    int tipIndex = 0;
    // The tool whose tip was started in this level; 0 none.
    int tipType = 0;

    void ShowLevel(MatchController& level) override;
    // Starts the tips held back by the level's own tutorial once its last words have gone.
    void Update() override;
    // Redraws the buttons from the stock and the unlock flags.
    void ShowTool();
    // The press on tool button `toolIndex` (1 to 4). A locked tool, another tool chosen or a decided
    // level take nothing; an empty stock opens the tool shop, a busy board takes no tool; pressing
    // the tool being aimed puts it down.
    void UseTool(int toolIndex);
    // After a level is won: announces the first in-level tool now due.
    void UnlockTool();
    // At the end of the opening: the first step of tool `toolIndex`'s tip, if this is its level, it
    // was never shown, and the tool is unlocked and in stock (a tip pointing at a tool that cannot be
    // used would hold the board for ever).
    void UseToolTip(int toolIndex);
    // The second step, once a tool has been chosen during the first.
    void TipWhenUseTool();
    void HideTip();

    static std::string TipKey(int toolIndex);

private:
    // The tips of this level, at the end of the opening or as soon after as the board is the
    // player's with no tutorial step on it; false while they must wait.
    bool StartTips();
    bool tipsWaiting_ = false;
    engine::Weak<MatchController> level_;
    // Tools 3 and 4 explain only: their exit button closes the step, and then serves the tutorial again.
    void CloseExplainingTip();
    static void RestoreTipExit(UITipText& text);
};
