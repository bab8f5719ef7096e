#pragma once
#include "engine/core/Handle.h"
#include "game/match/LevelDisplay.h"

class BoardFocus;
class UITool;

// The in-level tools by keys: 1 to 4 press a tool's button, as a tap on it would; Page Up and Page
// Down (a controller's shoulders) walk the focus over the board and the four buttons, where Return
// presses. Once a tool is chosen, the focus goes to the board, where the ring aims it.
class ToolKeys : public LevelDisplay {
public:
    void ShowLevel(MatchController& level) override;
    void Update() override;

private:
    bool ToolChosen() const;
    void FocusBoard() const;

    engine::Weak<MatchController> level_;
    engine::Weak<UITool> tools_;
    engine::Weak<BoardFocus> board_;
    bool toolWasChosen_ = false;
};
