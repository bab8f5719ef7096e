/*
 * Builds the panel that offers gold for a video and passes the player's request on to the platform
 * layer. BuildTemplate lays out the widgets inside a PanelFrame, and its Watch button leads to
 * WatchVideo, which plays the click and asks SystemPorting for the ad. No gold is paid out here.
 * ShowNotAvailable needs no open panel, as it is static and puts up a separate notice.
 */
#include "game/ui/PanelVideo.h"

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/platform/DesktopVideo.h"
#include "game/platform/SystemNotify.h"
#include "game/platform/SystemPorting.h"
#include "game/ui/Language.h"
#include "game/ui/UINotice.h"
#include "game/ui/UiLabel.h"

void PanelVideo::WatchVideo() {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    SystemPorting::OpenVideoAd();
}

namespace {
constexpr glm::vec2 kBodySize{620.f, 620.f};

}  // namespace

void PanelVideo::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelVideo>();
    const PanelFrame frame = PanelFrame::Build(root, *panel, "Free gold", kBodySize);
    Language::Attach(*frame.title, "Free gold");
    UiBuild::Image(frame.slot, "Video", "IconVideo", {-90.f, 120.f}, {150.f, 150.f})->raycastTarget = false;
    UiBuild::Image(frame.slot, "Gold", "IconGold", {70.f, 120.f}, {110.f, 110.f})->raycastTarget = false;
    UiBuild::Text(frame.slot, "Amount", "+" + std::to_string(SystemNotify::kVideoGold), 48, {170.f, 115.f},
                  {120.f, 80.f})
        ->bold = true;
    UiLabel::Label(frame.slot, "Message", "Watch a short video and earn 5 gold.", 34, {0.f, -40.f}, {540.f, 110.f});
    // The click handler holds a weak handle, so a click that finds the panel gone gets null and
    // does nothing.
    engine::Weak<PanelVideo> owner(panel);
    UiLabel::Button(frame.slot, "ButtonWatch", "ButtonGreen", "Watch", {0.f, -200.f}, {280.f, 110.f}, [owner] {
        if (PanelVideo* p = owner.Get()) p->WatchVideo();
    });
}

void PanelVideo::ShowNotAvailable() { UINotice::Show("UIVideoNotice", kNotAvailable, kNoticeTime); }
