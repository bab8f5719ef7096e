/*
 * Builds the dialog that confirms leaving a level and carries out the leaving. ButtonQuit passes
 * the level the panel was shown for to the static QuitLevel, which needs no open panel of its own.
 */
#include "game/map/PanelQuitLevel.h"

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/PanelFrame.h"
#include "game/match/MatchController.h"
#include "game/platform/SystemPorting.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

void PanelQuitLevel::ButtonQuit() { QuitLevel(shownLevel.Get()); }

void PanelQuitLevel::QuitLevel(MatchController* level) {
    SystemPorting::LoseStage(ManagerData::Instance()->dataLevel.currentLevelIndex);
    // Without a level or its rules the loss is still reported and the failure panel still opens;
    // just the two rule calls are skipped.
    if (level && level->rules) {
        level->rules->TakeAction({PlayerAction::Kind::Quit});
        level->rules->Lose();
    }
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelFail);
}

namespace {
constexpr glm::vec2 kBodySize{620.f, 520.f};

}  // namespace

void PanelQuitLevel::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelQuitLevel>();
    PanelFrame frame = PanelFrame::Build(root, *panel, "Quit level", kBodySize);
    Language::Attach(*frame.title, "Quit level");
    engine::GameObject* slot = frame.slot;
    UiBuild::Image(slot, "Heart", "IconLife", {0.f, 85.f}, {120.f, 120.f})->raycastTarget = false;
    UiLabel::Label(slot, "Message", "Leaving now counts as a loss.", 36, {0.f, -30.f}, {520.f, 100.f});
    // The click callback holds the panel weakly, so once the panel is destroyed Get gives null and
    // the click does nothing.
    engine::Weak<PanelQuitLevel> owner(panel);
    UiLabel::Button(slot, "ButtonQuit", "ButtonOrange", "Quit", {0.f, -150.f}, {260.f, 110.f}, [owner] {
        if (PanelQuitLevel* p = owner.Get()) p->ButtonQuit();
    });
}
