/*
 * Shows one promoted game from dataADQuit, chosen by adType, beside a button that leaves the
 * application. OnEnter settles the picture, the quit button and the height of the body, while
 * icons that load later redraw the picture alone. adType is static, so the place in the promotions
 * outlives any one panel.
 */
#include "game/ui/PanelQuitGame.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/platform/ManagerPromotion.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

void PanelQuitGame::Init() {
    PanelBase::Init();
    ManagerPromotion::Instance()->dataADQuit.OnIconLoaded.Subscribe(this, [this] { ShowImage(); });
}

void PanelQuitGame::OnEnter() {
    ShowImage();
    const bool inMain = ManagerScene::Instance()->NowSceneName == SceneName::Main;
    for (engine::GameObject* button : quitButton) button->SetActive(inMain);
    // The body is raised by kBodyHeightInMain while the quit button shows, and put back to 0 in
    // other scenes, since the panel may have been raised before.
    if (auto* body = panelSlot ? panelSlot->GetComponent<engine::RectTransform>() : nullptr)
        body->SetAnchoredPosition({0.f, inMain ? kBodyHeightInMain : 0.f});
}

void PanelQuitGame::ShowImage() {
    const DataADPromotion& quit = ManagerPromotion::Instance()->dataADQuit;
    const LoadedPromotion* shown = quit.Showable(adType);
    // adImage is the button's own image, so with nothing to show the press area goes as well.
    adImage->gameObject->SetActive(shown != nullptr);
    if (shown) adImage->sprite = shown->sprite;
}

void PanelQuitGame::ButtonAD() {
    // The click hands back the adType to go on with, so it is stored before the picture is
    // redrawn.
    adType = ManagerPromotion::Instance()->dataADQuit.ClickShown(adType);
    ShowImage();
}

void PanelQuitGame::ButtonQuit() { engine::Application::Quit(); }

// Static, so it has no panel to redraw: the new choice appears at the next ShowImage.
void PanelQuitGame::ChangeAdType() { adType = ManagerPromotion::Instance()->dataADQuit.NextAdType(adType); }

namespace {
constexpr glm::vec2 kBodySize{620.f, 640.f};
constexpr glm::vec2 kPictureSize{280.f, 280.f};

}  // namespace

void PanelQuitGame::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelQuitGame>();
    const PanelFrame frame = PanelFrame::Build(root, *panel, "Quit game", kBodySize);
    Language::Attach(*frame.title, "Quit game");
    engine::Weak<PanelQuitGame> owner(panel);
    UiLabel::Label(frame.slot, "Message", "Try one of our other games!", 34, {0.f, 185.f}, {540.f, 70.f});
    panel->adImage = UiBuild::Button(frame.slot, "AdImage", "", {0.f, 10.f}, kPictureSize, [owner] {
                         if (PanelQuitGame* p = owner.Get()) p->ButtonAD();
                     })->GetComponent<engine::Image>();
    // OnEnter switches whatever this list holds, so a further button for leaving needs just to be
    // added to it.
    panel->quitButton.push_back(
        UiLabel::Button(frame.slot, "ButtonQuit", "ButtonOrange", "Quit", {0.f, -225.f}, {260.f, 110.f}, [owner] {
            if (PanelQuitGame* p = owner.Get()) p->ButtonQuit();
        }));
}
