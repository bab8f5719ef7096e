/*
 * Builds and runs the panel shown before a level, from its widgets to the loading of the game
 * scene. BuildTemplate creates the widgets and stores pointers to them in the panel's public
 * fields, which OnEnter and ShowTool later fill from ManagerData. useTool holds the choices of the
 * current opening: UseTool flips an entry, ShowTool draws it, and ButtonPlay hands the array on in
 * a SceneRequest. Slots map to tools by adding kFirstTool, so slot 2 is tool 7.
 */
#include "game/boosters/PanelLevelInfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boosters/PanelToolShop.h"
#include "game/boosters/PanelToolUnlock.h"
#include "game/boosters/ToolLook.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/match/MatchController.h"
#include "game/match/UIScore.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

namespace {
constexpr float kLockedAlpha = 0.5f;
constexpr glm::vec2 kBodySize{620.f, 700.f};
constexpr const char* kLevelLabel = "Level-";
constexpr float kUnlockCheckDelay = 0.5f;
}  // namespace

void PanelLevelInfo::Init() {
    PanelBase::Init();
    // Stock and unlock flags can change while this panel stands, through the shop or the unlock
    // announcement opened from it. ShowTool redraws each slot from the data, so it may run any
    // number of times.
    ManagerData::Instance()->dataTool.OnChangeTool.Subscribe(this, [this] { ShowTool(); });
}

void PanelLevelInfo::OnEnter() {
    // Cleared before ShowTool below, which draws the marks from it; otherwise the choices of the
    // last opening would show again.
    useTool = {};
    const DataLevel& levels = ManagerData::Instance()->dataLevel;
    const int level = levels.currentLevelIndex;
    const int starCount = levels.GetLevelStarCount(level);
    // With a star count of 2, stars 0 and 1 are switched on and star 2 is off, which leaves the
    // empty star behind it in view.
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        stars[static_cast<std::size_t>(i)]->SetActive(i < starCount);
    ShowLevel(level);
    ShowScore(levels.GetLevelScore(level));
    ShowTool();
    // Once the panel stands, unless Play or the close button came first.
    Invoke(
        [] {
            // A panel already standing on top is left alone, and the announcement waits for a
            // later opening. The range passed is tools 5 to 7, both ends included.
            if (ManagerPanel::Instance()->IsTop(PanelType::PanelLevelInfo))
                PanelToolUnlock::AnnounceDueTool(kFirstTool, kFirstTool + kSlots - 1);
        },
        kUnlockCheckDelay);
}

void PanelLevelInfo::ShowLevel(int level) {
    Language::ShowComposed(*levelIndex, [level](std::string_view label) { return Language::WithNumber(label, level); });
}

void PanelLevelInfo::ShowScore(int score) {
    // The digits are worked out once and kept inside the lambda, so composing the text needs
    // nothing from the panel.
    Language::ShowComposed(*scoreText, [digits = UIScore::FiveDigits(score)](std::string_view label) {
        return Language::WithValue(label, digits);
    });
}

// Redraws the three slots from the stock, the unlock flags and useTool. The corner of a slot shows
// one of three things: the check mark if chosen, else the number if there is stock, else the add
// badge. An unlocked tool with a count of 3 shows "3", then the mark once chosen; with a count of
// 0 it shows the add badge.
void PanelLevelInfo::ShowTool() {
    const DataTool& tools = ManagerData::Instance()->dataTool;
    for (int i = 0; i < kSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const bool unlocked = tools.GetToolUnlock(kFirstTool + i);
        const int count = tools.GetToolCount(kFirstTool + i);
        toolSlot[slot]->sprite = unlocked ? "ToolSlot" : "ToolSlotLocked";
        toolImage[slot]->color = {1.f, 1.f, 1.f, unlocked ? 1.f : kLockedAlpha};
        toolCountText[slot]->text = std::to_string(count);
        useToolMark[slot]->SetActive(useTool[slot]);
        toolCountText[slot]->gameObject->SetActive(!useTool[slot] && count > 0);
        toolCountAdd[slot]->SetActive(!useTool[slot] && count <= 0);
        // The number and the add badge are children of this one, so hiding it hides both. That
        // happens for a locked tool without stock, which must not offer a purchase; a locked tool
        // with stock keeps its count.
        toolCountSlot[slot]->SetActive(count > 0 || unlocked);
    }
}

void PanelLevelInfo::UseTool(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    const DataTool& tools = ManagerData::Instance()->dataTool;
    const int tool = kFirstTool + slot;
    // The lock is tested before the stock, so a locked tool cannot be chosen even when its count
    // is above zero. TellUnlockLevel plays the click itself, which is why this branch returns
    // before the sound below.
    if (!tools.GetToolUnlock(tool)) {
        ToolLook::TellUnlockLevel(tool);
        return;
    }
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    if (tools.GetToolCount(tool) < 1) {
        // Set before the panel is entered, because PanelToolShop::OnEnter reads it to pick the
        // name, picture and prices.
        PanelToolShop::toolIndex = tool;
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelToolShop);
        return;
    }
    // A second tap takes the choice back. The stock is not touched here, so changing one's mind
    // costs nothing.
    useTool[static_cast<std::size_t>(slot)] = !useTool[static_cast<std::size_t>(slot)];
    ShowTool();
}

void PanelLevelInfo::ButtonPlay() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    // Unlimited lives are lives. No life is spent here: only a failed level costs one.
    const DataLife& life = ManagerData::Instance()->dataLife;
    // Both must be used up for the shop to open: no lives but time left on the unlimited timer
    // still starts the level.
    if (life.GetLifeValue() <= 0 && life.GetULimitedTimer() <= 0) {
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelLifeShop);
        return;
    }
    // The tools are spent by the level's opening, each only when its bomb lands.
    SceneRequest request;
    // The array keeps the slot order, so entry 0 stands for tool 5 and entry 2 for tool 7.
    request.preLevelTools = useTool;
    ManagerScene::Instance()->LoadScene(SceneName::Game, request);
}

namespace {
// Builds one tool slot and files its parts under the same index in the panel's arrays. ShowTool
// uses these pointers without a null test, so each array needs its entry filled here.
void BuildSlot(engine::GameObject* parent, PanelLevelInfo& panel, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    // Centres the row on the middle slot: slots 0, 1 and 2 stand at x = -170, 0 and 170.
    const float x = (static_cast<float>(slot) - 1.f) * 170.f;
    // The click handler holds a weak handle instead of a bare pointer, so a click after the panel
    // is gone finds null and does nothing.
    engine::Weak<PanelLevelInfo> owner(&panel);
    engine::Button* button = UiBuild::Button(parent, "ToolSlot" + std::to_string(slot + 1), "ToolSlot", {x, -20.f},
                                             {150.f, 150.f}, [owner, slot] {
                                                 if (PanelLevelInfo* p = owner.Get()) p->UseTool(slot);
                                             });
    engine::GameObject* root = button->gameObject;
    panel.toolSlot[i] = root->GetComponent<engine::Image>();
    panel.toolImage[i] =
        UiBuild::Image(root, "Tool", ToolLook::Sprite(PanelLevelInfo::kFirstTool + slot), {0.f, 0.f}, {110.f, 110.f});
    // The pictures laid over the button take no raycasts; otherwise they would catch the tap meant
    // for it.
    panel.toolImage[i]->raycastTarget = false;
    engine::Image* badge = UiBuild::Image(root, "CountSlot", "ToolCountBadge", {50.f, -50.f}, {56.f, 56.f});
    badge->raycastTarget = false;
    panel.toolCountSlot[i] = badge->gameObject;
    panel.toolCountText[i] =
        UiBuild::Text(badge->gameObject, "Count", "0", 30, {0.f, 0.f}, {56.f, 56.f}, UiBuild::kTextLight);
    panel.toolCountText[i]->bold = true;
    engine::Image* add = UiBuild::Image(badge->gameObject, "Add", "ToolBuyBadge", {0.f, 0.f}, {56.f, 56.f});
    add->raycastTarget = false;
    panel.toolCountAdd[i] = add->gameObject;
    // The mark belongs to the slot and not to the badge, though both sit at the same corner, so
    // its visibility does not depend on the badge's.
    engine::Image* mark = UiBuild::Image(root, "Mark", "Check", {50.f, -50.f}, {60.f, 60.f});
    mark->raycastTarget = false;
    panel.useToolMark[i] = mark->gameObject;
}

}  // namespace

void PanelLevelInfo::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelLevelInfo>();
    PanelFrame frame = PanelFrame::Build(root, *panel, kLevelLabel, kBodySize);
    Language::Attach(*frame.title, kLevelLabel);
    // The frame's title doubles as the level number: ShowLevel composes the number into the label
    // attached here.
    panel->levelIndex = frame.title;
    engine::GameObject* slot = frame.slot;
    for (int i = 0; i < 3; ++i) {
        // The middle star stands 20 higher than its neighbours: the places are (-110, 180), (0,
        // 200) and (110, 180).
        const glm::vec2 at{(static_cast<float>(i) - 1.f) * 110.f, i == 1 ? 200.f : 180.f};
        UiBuild::Image(slot, "StarEmpty" + std::to_string(i + 1), "StarEmpty", at, {96.f, 96.f})->raycastTarget = false;
        // Built after the empty star at the same place and size, so it covers it when active. Only
        // this one is kept in the panel, as the empty star never changes.
        engine::Image* star = UiBuild::Image(slot, "Star" + std::to_string(i + 1), "Star", at, {96.f, 96.f});
        star->raycastTarget = false;
        panel->stars[static_cast<std::size_t>(i)] = star->gameObject;
    }
    panel->scoreText = UiLabel::Label(slot, "Score", "Score:", 42, {0.f, 100.f}, {520.f, 60.f});
    for (int i = 0; i < PanelLevelInfo::kSlots; ++i) BuildSlot(slot, *panel, i);
    engine::Weak<PanelLevelInfo> owner(panel);
    engine::Button* play = UiBuild::Button(slot, "ButtonPlay", "ButtonGreen", {0.f, -210.f}, {300.f, 110.f}, [owner] {
        if (PanelLevelInfo* p = owner.Get()) p->ButtonPlay();
    });
    UiLabel::Label(play->gameObject, "Label", "Play", 48, {0.f, 0.f}, {280.f, 90.f}, UiBuild::kTextLight);
}
