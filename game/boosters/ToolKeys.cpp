/*
 * Turns key presses into tool button clicks and focus moves, polled in Update. ShowLevel must run
 * first to supply the level, the tools bar and the board; until then Update returns at once. Each
 * frame it first notices a newly chosen tool, then looks at the digit keys, and last at the page
 * keys. toolWasChosen_ carries the choice from one frame to the next, so that the focus jumps to
 * the board once per choice.
 */
#include "game/boosters/ToolKeys.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardFocus.h"
#include "game/boosters/UITool.h"
#include "game/match/BoardFocus.h"
#include "game/match/MatchController.h"

namespace {
// Entry i presses tool slot i, so the order here must follow the slots of UITool.
constexpr std::array<engine::KeyCode, UITool::kToolCount> kToolKeys{
    engine::KeyCode::Digit1, engine::KeyCode::Digit2, engine::KeyCode::Digit3, engine::KeyCode::Digit4};

engine::Button* ToolButton(UITool& tools, int slot) {
    return tools.toolSlot[static_cast<std::size_t>(slot)]->GetComponent<engine::Button>();
}
}  // namespace

void ToolKeys::ShowLevel(MatchController& level) {
    level_ = &level;
    tools_ = GetComponent<UITool>();
    board_ = gameObject->GetComponentInParent<BoardFocus>();
    toolWasChosen_ = false;
}

// Either index being nonzero counts as a choice, whether the tool is still pending or already in
// use.
bool ToolKeys::ToolChosen() const {
    const MatchController* level = level_.Get();
    return level && (level->toolPending != 0 || level->useToolIndex != 0);
}

void ToolKeys::FocusBoard() const {
    engine::KeyboardFocus* focus = engine::KeyboardFocus::Current();
    BoardFocus* board = board_.Get();
    if (focus && board && board->CanFocus()) focus->Focus(board);
}

void ToolKeys::Update() {
    UITool* tools = tools_.Get();
    engine::KeyboardFocus* focus = engine::KeyboardFocus::Current();
    if (!tools || !focus || !level_) return;
    // A tool chosen by any key (Return on its button too) is aimed with the ring.
    const bool chosen = ToolChosen();
    // Acts on the change alone. Doing this in each frame while a tool is chosen would pull the
    // focus back and defeat the page keys.
    if (chosen && !toolWasChosen_ && focus->Shown()) FocusBoard();
    toolWasChosen_ = chosen;

    for (int slot = 0; slot < UITool::kToolCount; ++slot) {
        engine::Button* button = ToolButton(*tools, slot);
        if (!engine::Input::GetKeyDown(kToolKeys[static_cast<std::size_t>(slot)]) || !button ||
            !engine::KeyboardFocus::CanReach(*button))
            continue;
        button->Click();
        if (ToolChosen()) FocusBoard();
        // Recorded again after the click, so the next frame does not take the same choice for a
        // new one.
        toolWasChosen_ = ToolChosen();
        // One digit is handled per frame: with two pressed together the lower usable slot wins,
        // and the page keys wait.
        return;
    }

    const int way = engine::Input::GetKeyDown(engine::KeyCode::PageDown) ? 1
                    : engine::Input::GetKeyDown(engine::KeyCode::PageUp) ? -1
                                                                         : 0;
    if (way == 0) return;
    // The board, then the tools from the left, and round again.
    std::vector<engine::Component*> ring;
    if (BoardFocus* board = board_.Get(); board && board->CanFocus()) ring.push_back(board);
    // Buttons that cannot be reached are left out, so the walk steps over them and the ring may
    // hold fewer than five stops.
    for (int slot = 0; slot < UITool::kToolCount; ++slot)
        if (engine::Button* button = ToolButton(*tools, slot); button && engine::KeyboardFocus::CanReach(*button))
            ring.push_back(button);
    if (ring.empty()) return;
    // When the focus is outside the ring this gives end(), and the walk then enters at the first
    // stop going down or the last going up.
    const auto at = std::find(ring.begin(), ring.end(), focus->Focused());
    const auto count = static_cast<std::ptrdiff_t>(ring.size());
    // Adding count keeps the sum from going negative before the remainder. With five stops, Page
    // Up from 0 gives (0 - 1 + 5) % 5 = 4, and Page Down from 4 gives (4 + 1 + 5) % 5 = 0.
    const std::ptrdiff_t next = at == ring.end() ? (way > 0 ? 0 : count - 1) : ((at - ring.begin()) + way + count) % count;
    focus->Focus(ring[static_cast<std::size_t>(next)]);
}
