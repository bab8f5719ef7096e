/*
 * Shows one tool's picture and name for a short time, then hands over to the level controller.
 * OnEnter starts a timer, CloseWhenOnTop repeats it until the panel is on top, and Close hides the
 * panel and asks the controller for the drop. MatchController::levelToolIndex must keep its value
 * from opening to closing, because both ends read it.
 */
#include "game/boosters/PanelLevelTool.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boosters/ToolLook.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/match/MatchController.h"

namespace {
constexpr glm::vec2 kBodySize{460.f, 440.f};
// The pre-level icons are drawn at this size.
constexpr glm::vec2 kToolSize{120.f, 120.f};
constexpr float kRetryTime = 0.1f;
}  // namespace

void PanelLevelTool::OnEnter() {
    // levelToolIndex counts from 1: index 1 gives kFirstLevelTool itself, index 3 the tool two
    // after it.
    const int tool = MatchController::kFirstLevelTool + MatchController::levelToolIndex - 1;
    toolImage->sprite = ToolLook::Sprite(tool);
    ToolLook::ShowName(*toolName, tool);
    // Drops a timer left from an earlier opening, which could close this one too soon.
    CancelInvoke();
    Invoke([this] { CloseWhenOnTop(); }, kShownTime);
}

void PanelLevelTool::CloseWhenOnTop() {
    if (ManagerPanel::Instance()->IsTop(PanelType::PanelLevelTool)) ButtonExit();
    else Invoke([this] { CloseWhenOnTop(); }, kRetryTime);
}

void PanelLevelTool::Close() {
    CancelInvoke();
    if (mask) {
        engine::Tweens::Kill(*mask);
        mask->color.a = 0.f;
    }
    // Read while the panel is still active, before the next line switches it off.
    const glm::vec3 from = toolImage->gameObject->transform.GetPosition();
    gameObject->SetActive(false);
    // If the level is gone, the panel just disappears and nothing is dropped.
    if (MatchController* controller = shownLevel.Get())
        controller->DropLevelTool(MatchController::levelToolIndex, from);
}

void PanelLevelTool::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelLevelTool>();
    PanelFrame frame = PanelFrame::Build(root, *panel, "", kBodySize);
    // It closes itself: the level is already under way.
    frame.close->gameObject->SetActive(false);
    panel->toolName = frame.title;
    engine::GameObject* slot = frame.slot;
    UiBuild::Image(slot, "Glow", "Glow", {0.f, -10.f}, {280.f, 280.f})->raycastTarget = false;
    panel->toolImage =
        UiBuild::Image(slot, "Tool", ToolLook::Sprite(MatchController::kFirstLevelTool), {0.f, -10.f}, kToolSize);
    panel->toolImage->raycastTarget = false;
}
