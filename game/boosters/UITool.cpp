/*
 * Draws the in-level tool buttons, handles their presses and runs the tip that teaches a tool on
 * its level. ShowLevel binds the bar to a level; once the opening ends StartTips is tried, and
 * Update repeats it until nothing is left to wait for. A tip takes tipIndex from 0 to 1 in
 * UseToolTip, which also blocks touch, and to 2 when the tool is used or the explanation closed.
 * Both ways out must give touch back: UseTool for a press, CloseExplainingTip for the exit button.
 */
#include "game/boosters/UITool.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/board/ItemBase.h"
#include "game/boosters/PanelToolShop.h"
#include "game/boosters/PanelToolUnlock.h"
#include "game/boosters/ToolLook.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/match/MatchController.h"
#include "game/match/UITipText.h"
#include "game/types/SortingLayer.h"

namespace {
constexpr float kLockedAlpha = 0.5f;
constexpr glm::vec3 kTipTextPlace{0.f, -200.f, 0.f};
constexpr glm::vec3 kSweepTipTextPlace{0.f, 200.f, 0.f};
// The row sweep's second step points at nothing.
constexpr glm::vec3 kHandOffScreen{0.f, 10000.f, 0.f};
constexpr int kFirstExplainingTool = 3;

std::string StepName(int toolIndex, int step) {
    return "UseTool" + std::to_string(toolIndex) + "Step" + std::to_string(step);
}
}  // namespace

// The result is a stored key, such as "UseToopTip3" for tool 3: with any other text, tips already
// seen would count as unseen.
std::string UITool::TipKey(int toolIndex) { return "UseToopTip" + std::to_string(toolIndex); }

void UITool::ShowLevel(MatchController& level) {
    tipMask->SetActive(false);
    tipIndex = 0;
    tipType = 0;
    level_ = &level;
    level.uITool = this;
    level.OnGameStartEnd.Subscribe(this, [this] { tipsWaiting_ = !StartTips(); });
    level.OnToolEnd.Subscribe(this, [this] { HideTip(); });
    ShowTool();
    ManagerData::Instance()->dataTool.OnChangeTool.Subscribe(this, [this] { ShowTool(); });
}

void UITool::Update() {
    if (tipsWaiting_) tipsWaiting_ = !StartTips();
}

// True means there is nothing left to wait for, which includes a level that is gone or over, so
// Update stops asking.
bool UITool::StartTips() {
    const MatchController* controller = level_.Get();
    if (!controller || controller->isGameOver) return true;
    // Two tips at once would talk over each other: the level's tutorial goes first.
    const UITipText* text = controller->uITipText.Get();
    if (!controller->isTouchEffective || (text && text->tipGo->ActiveSelf())) return false;
    for (int tool = 1; tool <= kToolCount; ++tool) UseToolTip(tool);
    return true;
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
        // An unlocked tool with none left shows the add mark in place of the number; a locked one
        // with 2 in stock shows the 2 and no mark.
        toolCountAdd[slot]->SetActive(unlocked && count <= 0);
        toolCountSlot[slot]->SetActive(count > 0 || unlocked);
    }
}

void UITool::UseTool(int toolIndex) {
    MatchController* controller = level_.Get();
    if (!controller) return;
    if (!ManagerData::Instance()->dataTool.GetToolUnlock(toolIndex)) {
        ToolLook::TellUnlockLevel(toolIndex);
        return;
    }
    // Has to come before the busy check below, which returns while useToolIndex is not 0 and would
    // keep this button from putting the tool down.
    if (controller->useToolIndex == toolIndex) {
        ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
        controller->CancelTool();
        return;
    }
    if (controller->useToolIndex != 0 || controller->toolPending != 0 || controller->isGameOver ||
        controller->isCompleted)
        return;
    // The shop may open mid-move: closing it leaves the board to the move.
    if (ManagerData::Instance()->dataTool.GetToolCount(toolIndex) <= 0) {
        ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
        PanelToolShop::toolIndex = toolIndex;
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelToolShop);
        return;
    }
    // A tip's first step holds the settled board still for just this press.
    const bool taught = tipIndex == 1;
    if (!taught && !controller->CanUseTool()) return;
    // UseToolTip switched touch off for the first step, so it is switched on before the tool is
    // tried; a refusal switches it off again and the tip stays at step 1.
    if (taught) controller->SetTouchEffective(true);
    if (!controller->UseTool(toolIndex)) {
        if (taught) controller->SetTouchEffective(false);
        return;
    }
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    TipWhenUseTool();
}

void UITool::UnlockTool() { PanelToolUnlock::AnnounceDueTool(1, kToolCount); }

// A tool passes only on its own level: kTipLevel holds 17 at index 2, so level 17 teaches tool 3.
// The values differ, so the loop in StartTips starts at most one tip.
void UITool::UseToolTip(int toolIndex) {
    if (toolIndex < 1 || toolIndex > kToolCount) return;
    MatchController* controller = level_.Get();
    UITipText* text = controller ? controller->uITipText.Get() : nullptr;
    const DataTool& tools = ManagerData::Instance()->dataTool;
    const int level = ManagerData::Instance()->dataLevel.currentLevelIndex;
    if (!text || engine::Prefs::GetInt(TipKey(toolIndex)) != 0 ||
        level != kTipLevel[static_cast<std::size_t>(toolIndex - 1)])
        return;
    // Checked before the flag is written: a tip skipped for lack of stock stays unseen and can
    // still come when the level is played again.
    if (!tools.GetToolUnlock(toolIndex) || tools.GetToolCount(toolIndex) <= 0) return;
    engine::Prefs::SetInt(TipKey(toolIndex), 1);
    tipType = toolIndex;
    if (tipIndex != 0) return;
    tipIndex = 1;
    tipMask->SetActive(true);
    controller->SetTouchEffective(false);
    toolCanvas[static_cast<std::size_t>(toolIndex - 1)]->sortingLayer = ToInt(SortingLayer::Tip);
    const bool explains = toolIndex >= kFirstExplainingTool;
    text->ShowTipText(StepName(toolIndex, 1),
                      toolSlot[static_cast<std::size_t>(toolIndex - 1)]->transform().GetPosition(), kTipTextPlace,
                      explains);
    if (!explains) return;
    auto* exit = text->exitGo->GetComponent<engine::Button>();
    // The tutorial text uses the same exit button, so its handler is replaced for this tip;
    // RestoreTipExit must put it back, or a later tutorial's exit would run CloseExplainingTip.
    exit->onClick.Clear();
    exit->onClick.Subscribe(this, [this] { CloseExplainingTip(); });
}

void UITool::CloseExplainingTip() {
    MatchController* controller = level_.Get();
    UITipText* text = controller ? controller->uITipText.Get() : nullptr;
    if (!text) return;
    // Goes from 1 to 2, so that UseTool no longer takes the next press for the taught one and asks
    // CanUseTool again.
    ++tipIndex;
    HideTip();
    controller->SetTouchEffective(true);
    text->HideText();
    RestoreTipExit(*text);
}

void UITool::RestoreTipExit(UITipText& text) {
    auto* exit = text.exitGo->GetComponent<engine::Button>();
    exit->onClick.Clear();
    exit->onClick.Subscribe(&text, [tip = &text] { tip->ExitTip(); });
}

void UITool::TipWhenUseTool() {
    if (tipType < 1 || tipType > kToolCount || tipIndex != 1) return;
    MatchController* controller = level_.Get();
    UITipText* text = controller ? controller->uITipText.Get() : nullptr;
    if (!text) return;
    tipIndex = 2;
    // Only the mask goes here; the button's canvas stays on the Tip layer until HideTip runs at
    // the tool's end.
    tipMask->SetActive(false);
    if (tipType == 1) {
        // Only the piece the hand points at shows above the tool's mask.
        for (ItemBase* item : controller->itemList) item->ShowTip(false);
        // A board without this cell has no piece to point at, so the text is hidden while the tool
        // stays in use.
        if (!controller->itemList.Contains(kTipRow, kTipColumn)) {
            text->HideText();
            return;
        }
        ItemBase* target = controller->itemList(kTipRow, kTipColumn);
        target->ShowTip(true);
        text->ShowTipText(StepName(1, 2), target->transform().GetPosition(), kTipTextPlace, false);
    } else if (tipType == 2) {
        text->ShowTipText(StepName(2, 2), kHandOffScreen, kSweepTipTextPlace, false);
    } else {
        text->HideText();
        RestoreTipExit(*text);
    }
}

void UITool::HideTip() {
    tipMask->SetActive(false);
    for (engine::Canvas* canvas : toolCanvas) canvas->sortingLayer = ToInt(SortingLayer::Default);
}
