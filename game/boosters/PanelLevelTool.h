#pragma once
#include "game/match/LevelPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Shows a pre-level tool as the level opens, then closes itself and drops the tool's bomb on the
// board. The tool is the one the opening names in MatchController::levelToolIndex.
class PanelLevelTool : public LevelPanel {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr float kShownTime = 2.f;

    engine::Image* toolImage = nullptr;
    engine::Text* toolName = nullptr;

    void OnEnter() override;
    // At once, without the closing animation: the bomb leaves from where the picture was.
    void Close() override;

private:
    // Closes the panel once nothing covers it: a panel opened over it is left to the player.
    void CloseWhenOnTop();
};
