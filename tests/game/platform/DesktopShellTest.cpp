/*
 * Checks what the player sees when the desktop is asked to share, rate or open the leaderboard.
 * Each request goes through SystemPorting, and the answer is read from the text of the notice
 * object in the scene. Sharing also depends on a process-wide clipboard writer, which the tests
 * install or leave out.
 */
#include "game/platform/DesktopShell.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Host.h"
#include "engine/text/Text.h"
#include "game/data/ManagerData.h"
#include "game/platform/SystemPorting.h"
#include "game/types/SceneName.h"
#include "support/GameHarness.h"

namespace {

class DesktopShellTest : public testing::Test {
protected:
    // The language is set before the scene opens, and the expected texts below are all German.
    DesktopShellTest() {
        ManagerData::Instance()->dataLanguage.SetLanguage(LanguageType::German);
        game.OpenScene(SceneName::Level);
        game.Step(2);
    }
    // The writer is shared by all tests and may hold a reference to a local variable of the test
    // that set it, so it must not outlive that test.
    ~DesktopShellTest() override { engine::Host::SetClipboardWriter(nullptr); }

    // Two frames pass before the look-up so that a request made just before can appear. The
    // fallback text makes a missing notice readable in a failed comparison.
    std::string Notice() {
        game.Step(2);
        const engine::GameObject* text = engine::GameObject::Find("/UIDesktopNotice/Card/Text");
        return text ? text->GetComponent<engine::Text>()->text : "(no notice)";
    }

    GameHarness game;
};

TEST_F(DesktopShellTest, ShareCopiesAnInvitationInThePlayersLanguageAndSaysSo) {
    std::string copied;
    engine::Host::SetClipboardWriter([&copied](const std::string& text) {
        copied = text;
        return true;
    });
    SystemPorting::OpenShare();
    EXPECT_EQ(copied, "Spiel mit mir Meadow Pop!");
    EXPECT_EQ(Notice(), "In die Zwischenablage kopiert, bereit zum Teilen");
}

TEST_F(DesktopShellTest, AShareTheClipboardRefusesSaysSharingIsNotAvailable) {
    // The order matters: the first round needs a state with no writer at all, and the second
    // installs one that reports failure.
    for (const bool writerRefuses : {false, true}) {
        if (writerRefuses) engine::Host::SetClipboardWriter([](const std::string&) { return false; });
        SystemPorting::OpenShare();
        EXPECT_EQ(Notice(), "Teilen ist in dieser Version nicht verfügbar") << (writerRefuses ? "refused" : "none");
    }
}

TEST_F(DesktopShellTest, RatingAndTheLeaderboardAnswerWithANotice) {
    const struct {
        std::function<void()> ask;
        std::string notice;
    } cases[] = {
        {SystemPorting::Open5Star, "Danke! Bewerten ist in dieser Version nicht verfügbar"},
        {SystemPorting::OpenRank, "Die Bestenliste ist in dieser Version nicht verfügbar"},
    };
    for (const auto& c : cases) {
        c.ask();
        EXPECT_EQ(Notice(), c.notice);
    }
}

}  // namespace
