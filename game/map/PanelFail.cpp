/*
 * Charges for a lost level and offers the two ways out of it. The life is taken in OnEnter, as the
 * panel opens, so both buttons cost the same. Both lead through ButtonRetry to the same scene load
 * and differ in one flag of the request.
 */
#include "game/map/PanelFail.h"

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/PanelFrame.h"
#include "game/platform/SystemPorting.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

void PanelFail::OnEnter() {
    SystemPorting::OpenFullScreenAd();
    ManagerAudio::Instance()->PlaySound(SoundName::Fail);
    DataLife& lives = ManagerData::Instance()->dataLife;
    // A timer above zero means unlimited lives are still running, and the failure is then free.
    if (lives.GetULimitedTimer() <= 0) lives.ChangeLifeValue(-1);
}

void PanelFail::ButtonRetry(bool isRetry) {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    ManagerScene& scenes = *ManagerScene::Instance();
    // In the editor both buttons reload the editor, and isRetry plays no part.
    if (scenes.NowSceneName == SceneName::Editor) {
        scenes.LoadScene(SceneName::Editor);
        return;
    }
    SceneRequest request;
    // The Level scene is loaded either way. The request alone tells it whether the player wants
    // another try.
    request.mapRetry = isRetry;
    scenes.LoadScene(SceneName::Level, request);
}

namespace {
constexpr glm::vec2 kBodySize{620.f, 640.f};

}  // namespace

void PanelFail::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelFail>();
    PanelFrame frame = PanelFrame::Build(root, *panel, "Level Failed", kBodySize);
    Language::Attach(*frame.title, "Level Failed");
    // Only the panel's own buttons leave a lost level.
    frame.close->gameObject->SetActive(false);
    engine::GameObject* slot = frame.slot;
    UiBuild::Image(slot, "Mascot", "MascotSad", {0.f, 110.f}, {210.f, 210.f})->raycastTarget = false;
    UiLabel::Label(slot, "Message", "Out of luck this time!", 40, {0.f, -40.f}, {520.f, 70.f});
    // The handlers hold a weak handle, so a click that arrives after the panel is gone does
    // nothing.
    engine::Weak<PanelFail> owner(panel);
    UiLabel::Button(slot, "ButtonMap", "ButtonBlue", "Map", {-135.f, -195.f}, {220.f, 106.f}, [owner] {
        if (PanelFail* p = owner.Get()) p->ButtonRetry(false);
    });
    UiLabel::Button(slot, "ButtonRetry", "ButtonGreen", "Retry", {135.f, -195.f}, {220.f, 106.f}, [owner] {
        if (PanelFail* p = owner.Get()) p->ButtonRetry(true);
    });
}
