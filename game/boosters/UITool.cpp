#include "game/boosters/UITool.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/match/MatchController.h"

namespace {
constexpr float kLockedAlpha = 0.5f;
}  // namespace

void UITool::Init() {
    if (MatchController* controller = MatchController::Instance.Get()) controller->uITool = this;
    ShowTool();
    ManagerData::Instance()->dataTool.OnChangeTool.Subscribe(this, [this] { ShowTool(); });
}

void UITool::ShowTool() {
    const DataTool& tools = ManagerData::Instance()->dataTool;
    for (int i = 0; i < kToolCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const bool unlocked = tools.GetToolUnlock(i + 1);
        const int count = tools.GetToolCount(i + 1);
        toolSlot[slot]->sprite = unlocked ? "ToolSlot" : "ToolSlotLocked";
        toolImage[slot]->color = {1.f, 1.f, 1.f, unlocked ? 1.f : kLockedAlpha};
        toolCountText[slot]->text = std::to_string(count);
        toolCountText[slot]->gameObject->SetActive(count > 0);
        toolCountAdd[slot]->SetActive(unlocked && count <= 0);
        toolCountSlot[slot]->SetActive(count > 0 || unlocked);
    }
}

void UITool::UseTool(int toolIndex) {
    MatchController* controller = MatchController::Instance.Get();
    if (!controller || !ManagerData::Instance()->dataTool.GetToolUnlock(toolIndex)) return;
    if (controller->useToolIndex == toolIndex) {
        ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
        controller->CancelTool();
        return;
    }
    if (!controller->CanUseTool()) return;
    if (ManagerData::Instance()->dataTool.GetToolCount(toolIndex) <= 0) {
        ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
        // Waits for: the tool shop; PanelToolShop opens here for `toolIndex`.
        return;
    }
    if (controller->UseTool(toolIndex)) ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
}
