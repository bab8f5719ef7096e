/*
 * Finds a tool that is due at the current level, announces it, and grants it when the panel
 * closes. AnnounceDueTool picks the tool and leaves it in the static toolIndex, from which OnEnter
 * draws the panel and Close makes the grant. The unlock flag is the record of what has been
 * granted: a tool that has it is neither announced nor given again.
 */
#include "game/boosters/PanelToolUnlock.h"

#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boosters/ToolLook.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

namespace {
constexpr glm::vec2 kBodySize{620.f, 700.f};
constexpr const char* kTitle = "New tool!";
constexpr const char* kGift = "Two to start with, free!";
}  // namespace

bool PanelToolUnlock::AnnounceDueTool(int firstTool, int lastTool) {
    const DataTool& tools = ManagerData::Instance()->dataTool;
    const int level = ManagerData::Instance()->dataLevel.currentLevelIndex;
    for (int tool = firstTool; tool <= lastTool; ++tool) {
        // Numbers outside 1 to 7 are skipped, so a caller's range may be too wide without reading
        // past the table below.
        if (!ToolLook::IsTool(tool) || tools.GetToolUnlock(tool)) continue;
        // Row tool - 1 holds the tool's level, and reaching it exactly is enough: a tool set to
        // level 10 is passed over at 9 and announced at 10.
        if (level < DataTool::toolUnlockLevel[static_cast<std::size_t>(tool - 1)]) continue;
        // Must come before EnterPanel, since OnEnter reads it.
        toolIndex = tool;
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelToolUnlock);
        // Stopping here keeps one tool per panel, as toolIndex holds just one. Another due tool
        // stays locked and is found by a later call.
        return true;
    }
    return false;
}

void PanelToolUnlock::OnEnter() {
    toolImage->sprite = ToolLook::Sprite(toolIndex);
    ToolLook::ShowName(*toolName, toolIndex);
}

void PanelToolUnlock::Close() {
    PanelBase::Close();
    DataTool& tools = ManagerData::Instance()->dataTool;
    // Makes a repeated Close harmless: after the first one the flag is set, so the free tools are
    // not added twice.
    if (!ToolLook::IsTool(toolIndex) || tools.GetToolUnlock(toolIndex)) return;
    // Lives to the end of the function and so spans both changes; saved apart, a stop between them
    // could leave the tools added but the lock still on, and they would be given again.
    engine::Prefs::Transaction unlock;
    tools.ChangeToolValue(toolIndex, kFreeTools);
    tools.SetToolUnlock(toolIndex, true);
}

void PanelToolUnlock::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelToolUnlock>();
    PanelFrame frame = PanelFrame::Build(root, *panel, kTitle, kBodySize);
    Language::Attach(*frame.title, kTitle);
    engine::GameObject* slot = frame.slot;
    UiBuild::Image(slot, "Glow", "Glow", {0.f, 110.f}, {300.f, 300.f})->raycastTarget = false;
    panel->toolImage = UiBuild::Image(slot, "Tool", ToolLook::Sprite(1), {0.f, 110.f}, {200.f, 200.f});
    panel->toolImage->raycastTarget = false;
    panel->toolName = UiBuild::Text(slot, "ToolName", "", 48, {0.f, -60.f}, {540.f, 70.f});
    panel->toolName->bold = true;
    engine::Text* gift = UiBuild::Text(slot, "Gift", kGift, 34, {0.f, -130.f}, {540.f, 60.f});
    Language::Attach(*gift, kGift);
    engine::Weak<PanelToolUnlock> owner(panel);
    engine::Button* ok = UiBuild::Button(slot, "ButtonOk", "ButtonGreen", {0.f, -240.f}, {260.f, 100.f}, [owner] {
        if (PanelToolUnlock* p = owner.Get()) p->ButtonExit();
    });
    UiLabel::Label(ok->gameObject, "Label", "Collect", 44, {0.f, 2.f}, {240.f, 80.f}, UiBuild::kTextLight);
}
