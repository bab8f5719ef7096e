/*
 * Tests the rewarded video from the map button through the video panel to the gold paid, then the
 * flying video icon and the rating invitation. The host side is observed through the list of
 * messages sent, and its answers are played back by delivering a message to the game. Whether a
 * video can run on the desktop depends on the store's approving switch, so the same press leads
 * either to a notice or to a playing video. The fixture opens the map with a video ready and
 * clears the message list first, and its destructor puts the static switches back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/Host.h"
#include "engine/services/Prefs.h"
#include "engine/text/Text.h"
#include "game/data/ManagerData.h"
#include "game/economy/PanelBonus.h"
#include "game/frame/ManagerPanel.h"
#include "game/map/UIMap.h"
#include "game/platform/DesktopStore.h"
#include "game/platform/SystemNotify.h"
#include "game/ui/FlyVideo.h"
#include "game/ui/PanelRate.h"
#include "game/ui/PanelVideo.h"
#include "game/ui/UIVideo.h"
#include "game/ui/UIVideoPlaying.h"
#include "support/GameHarness.h"

namespace {

class RewardedVideoTest : public testing::Test {
protected:
    RewardedVideoTest() {
        // Set before the scene opens, so the map starts with a video ready and its button shows.
        SystemNotify::isVideoReady = true;
        UIMap::ResetRunState();
        engine::Host::ClearSentMessages();
        game.OpenScene(SceneName::Level);
        game.StepSeconds(3.0);
    }
    // Both switches are static and would carry over into later tests.
    ~RewardedVideoTest() override {
        DesktopStore::SetApproving(false);
        SystemNotify::isVideoReady = false;
    }
    template <class Panel>
    Panel& Open(PanelType type) {
        ManagerPanel::Instance()->EnterPanel(type);
        game.StepSeconds(0.6);
        return *ManagerPanel::Instance()->panelResourcesDictionary.at(type)->GetComponent<Panel>();
    }
    static int Gold() { return ManagerData::Instance()->dataGold.GetGoldValue(); }
    static bool Top(PanelType type) { return ManagerPanel::Instance()->IsTop(type); }

    GameHarness game;
};

TEST_F(RewardedVideoTest, TheMapsVideoButtonOpensTheVideoPanel) {
    engine::GameObject* button = engine::GameObject::Find("/LevelScene/Canvas/UIVideo");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->ActiveSelf()) << "a video is ready";
    game.TapObject(*button);
    game.Step(1);
    EXPECT_TRUE(Top(PanelType::PanelVideo));
}

TEST_F(RewardedVideoTest, WithoutDevelopmentTheDesktopHasNoVideoAndPaysNothing) {
    const int before = Gold();
    Open<PanelVideo>(PanelType::PanelVideo).WatchVideo();
    game.Step(1);
    // The whole list is compared, so this also shows that nothing else was sent since the
    // constructor cleared it.
    EXPECT_EQ(engine::Host::SentMessages(), std::vector<int>{8});
    EXPECT_NE(engine::GameObject::Find("/UIVideoNotice"), nullptr) << "the player is told";
    EXPECT_EQ(engine::GameObject::Find(std::string("/") + UIVideoPlaying::kObjectName), nullptr);
    // Much longer than the three seconds a video plays, so a payment that came late would be seen.
    game.StepSeconds(10.0);
    EXPECT_EQ(Gold(), before);
    EXPECT_TRUE(Top(PanelType::PanelVideo)) << "the panel stays open";
}

TEST_F(RewardedVideoTest, InDevelopmentAVideoPlaysThreeSecondsAndPaysFiveGoldOnce) {
    // Has to be on before WatchVideo is pressed, since the press decides between a video and the
    // notice.
    DesktopStore::SetApproving(true);
    const int before = Gold();
    PanelVideo& panel = Open<PanelVideo>(PanelType::PanelVideo);
    panel.WatchVideo();
    game.Step(1);
    engine::GameObject* playing = engine::GameObject::Find(std::string("/") + UIVideoPlaying::kObjectName);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->GetComponent<UIVideoPlaying>()->countText->text, "3");
    panel.WatchVideo();  // pressed again while it plays
    // The waits bracket the three seconds: after about 2.8 s the bonus must not be open, and after
    // about 3.2 s the video is gone and the bonus is on top.
    game.StepSeconds(2.8);
    EXPECT_FALSE(Top(PanelType::PanelBonus)) << "still playing";
    game.StepSeconds(0.4);
    EXPECT_EQ(engine::GameObject::Find(std::string("/") + UIVideoPlaying::kObjectName), nullptr);
    EXPECT_TRUE(Top(PanelType::PanelBonus));
    EXPECT_EQ(PanelBonus::bonus, (RewardVector{SystemNotify::kVideoGold}));

    // The desktop host reports the same video once more.
    engine::Host::Deliver("SystemNotify", "addGold", "");
    ManagerPanel::Instance()->ExitPanel();
    // Gives the gold time to be credited after the bonus panel closes. The total then has to hold
    // one payment only, despite the second press and the repeated report.
    game.StepSeconds(8.0);
    EXPECT_EQ(Gold(), before + SystemNotify::kVideoGold);
}

TEST_F(RewardedVideoTest, TheFlyingIconComesWithinTwoMinutesStaysHalfAMinuteAndLeaves) {
    auto* fly = engine::GameObject::Find("/LevelScene/Canvas/FlyVideo")->GetComponent<FlyVideo>();
    // Shown afresh: its timers start now.
    fly->gameObject->SetActive(false);
    fly->gameObject->SetActive(true);
    EXPECT_FALSE(fly->flyAni->ActiveSelf());
    double waited = 0.0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Adds up the frames because RunUntil tells only whether the condition was met, not
            // when. The 0.05 s of slack below absorb the rounding to whole frames.
            waited += GameHarness::kFrame;
            return fly->flyAni->ActiveSelf();
        },
        130.0));
    EXPECT_GE(waited, FlyVideo::kFirstFlyInSeconds - 0.05);
    EXPECT_LE(waited, FlyVideo::kLastFlyInSeconds + 0.05);
    game.StepSeconds(FlyVideo::kFlyTime + 0.1);
    EXPECT_NEAR(fly->flyAni->transform.localPosition.y, 0.f, 0.5f) << "arrived";
    // The stay is measured from the start of the flight in. The wait above reached kFlyTime + 0.1,
    // so this one ends at kStaySeconds - 0.2, just before the icon leaves. The next ends at
    // kStaySeconds + kFlyTime + 0.2, just after the flight out.
    game.StepSeconds(FlyVideo::kStaySeconds - FlyVideo::kFlyTime - 0.3);
    EXPECT_NEAR(fly->flyAni->transform.localPosition.y, 0.f, 0.5f) << "still waiting";
    game.StepSeconds(0.3 + FlyVideo::kFlyTime + 0.1);
    EXPECT_NEAR(fly->flyAni->transform.localPosition.y, FlyVideo::kAbove.y, 0.5f) << "gone above the screen";
    game.StepSeconds(200.0);
    EXPECT_NEAR(fly->flyAni->transform.localPosition.y, FlyVideo::kAbove.y, 0.5f) << "once per showing";
}

TEST_F(RewardedVideoTest, TheRatingInvitationOpensOnTheMapUntilThePlayerRates) {
    // The request applies to the next scene opened, so it comes before OpenScene. The map has to
    // be opened again because the constructor's visit did not ask for the invitation.
    game.AskNext({.mapRate = true});
    game.OpenScene(SceneName::Level);
    game.StepSeconds(3.0);
    ASSERT_TRUE(Top(PanelType::PanelRate));
    auto& panel =
        *ManagerPanel::Instance()->panelResourcesDictionary.at(PanelType::PanelRate)->GetComponent<PanelRate>();
    // Drops what opening the map may have sent, so the list below holds only what the press sends.
    engine::Host::ClearSentMessages();
    panel.ButtonRate();
    EXPECT_EQ(engine::Prefs::GetInt("Rate"), 1);
    EXPECT_EQ(engine::Host::SentMessages(), std::vector<int>{30});
    EXPECT_TRUE(Top(PanelType::PanelRate)) << "it stays until closed";
}

}  // namespace
