/*
 * Builds the panel that asks for a rating: a title, a row of five stars, a message and one button.
 * The stars are pictures and take no presses; the button alone records the answer and opens the
 * rating page.
 */
#include "game/ui/PanelRate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/platform/SystemPorting.h"
#include "game/ui/Language.h"
#include "game/ui/UiLabel.h"

void PanelRate::ButtonRate() {
    // Written before the rating page opens, and whatever the player does there, as no result comes
    // back to this method.
    engine::Prefs::SetInt("Rate", 1);
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    SystemPorting::Open5Star();
}

namespace {
constexpr glm::vec2 kBodySize{620.f, 600.f};
constexpr int kStars = 5;
constexpr float kStarSpacing = 100.f;

}  // namespace

void PanelRate::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelRate>();
    const PanelFrame frame = PanelFrame::Build(root, *panel, "Rate us", kBodySize);
    Language::Attach(*frame.title, "Rate us");
    for (int i = 0; i < kStars; ++i) {
        // Spreads the stars evenly from -200 to 200. The 2 is the middle index of five, so it must
        // change with kStars.
        const float x = (static_cast<float>(i) - 2.f) * kStarSpacing;
        UiBuild::Image(frame.slot, "Star" + std::to_string(i), "Star", {x, 140.f}, {90.f, 90.f})->raycastTarget = false;
    }
    UiLabel::Label(frame.slot, "Message", "Enjoying the meadow? Give us five stars!", 34, {0.f, -10.f}, {540.f, 120.f});
    engine::Weak<PanelRate> owner(panel);
    UiLabel::Button(frame.slot, "ButtonRate", "ButtonGreen", "Rate", {0.f, -180.f}, {280.f, 110.f}, [owner] {
        if (PanelRate* p = owner.Get()) p->ButtonRate();
    });
}
