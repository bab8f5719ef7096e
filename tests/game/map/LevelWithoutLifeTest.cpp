/*
 * Checks how the number of lives decides whether a level starts, and what the life panel tells the
 * player. HaveLives puts lives, countdown and unlimited time in place, and then either level 1 is
 * pressed on the map or the panel is opened directly. Without a life the player stays on the map
 * with the life panel on top; with a life or unlimited time the game scene loads. The countdown is
 * tested by moving the harness clock, not by waiting.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/text/Text.h"
#include "game/data/ManagerData.h"
#include "game/economy/PanelLifeShop.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/map/UIMap.h"
#include "support/GameHarness.h"
#include "support/LevelInfoPlay.h"

namespace {

class LevelWithoutLifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gives level 1 a small document of its own, so that the test does not depend on the real
        // level.
        game.WriteLevel(1,
                        "<LevelData><Move>5</Move><NormalItemColor>1,2</NormalItemColor><ResetItem>1*0</ResetItem>"
                        "<Goal>1*1*5</Goal><MapSize>1,2</MapSize><Map>1*0-1*0,1*0-1*0</Map></LevelData>");
    }

    // Lives and countdown as the game left them, the regeneration clock stamped now.
    static void HaveLives(int lives, int secondsToNextLife, int unlimitedSeconds = 0) {
        DataLife& life = ManagerData::Instance()->dataLife;
        engine::Prefs::SetInt("LifeValue", lives);
        life.SetLifeTimerLeftTime(secondsToNextLife);
        // Called for its effect on the stored clock; the returned time is not needed.
        life.GetLifeTimerPassedTime();
        // Zero leaves the unlimited timer as it is and does not clear it. Cases that share a game
        // therefore have to put the unlimited one last, as both tables below do.
        if (unlimitedSeconds > 0) life.SetUlimitedTimer(unlimitedSeconds);
    }

    void PressLevel1() {
        game.OpenScene(SceneName::Level);
        game.Step(2);
        UIMap::Current()->OpenLevel(1);
        PlayFromLevelInfo(game);
        // Long enough for either outcome: the game scene has loaded, or the life panel has come up
        // over the map.
        game.StepSeconds(1.2);
    }

    // Usable only once the panel has been opened, since at() throws for a type that has no entry.
    static PanelLifeShop& Notice() {
        return *ManagerPanel::Instance()
                    ->panelResourcesDictionary.at(PanelType::PanelLifeShop)
                    ->GetComponent<PanelLifeShop>();
    }

    GameHarness game;
};

TEST_F(LevelWithoutLifeTest, ALevelStartsOnlyWithALifeOrUnlimitedLives) {
    struct Case {
        const char* name;
        int lives;
        int unlimitedSeconds;
        bool plays;
    };
    for (const Case& c : {Case{"no life", 0, 0, false}, Case{"one life", 1, 0, true},
                          Case{"no life but unlimited lives", 0, 3600, true}}) {
        SCOPED_TRACE(c.name);
        HaveLives(c.lives, 600, c.unlimitedSeconds);
        PressLevel1();
        const ManagerScene& scenes = *ManagerScene::Instance();
        // The two checks are opposites: either the scene changes and no notice is shown, or the
        // map stays with the notice on top.
        EXPECT_EQ(scenes.NowSceneName, c.plays ? SceneName::Game : SceneName::Level);
        EXPECT_EQ(ManagerPanel::Instance()->IsTop(PanelType::PanelLifeShop), !c.plays);
    }
}

TEST_F(LevelWithoutLifeTest, TheNoticeCountsDownToTheNextLifeInThePlayersLanguage) {
    ManagerData::Instance()->dataLanguage.SetLanguage(LanguageType::German);
    HaveLives(0, 600);
    PressLevel1();
    PanelLifeShop& notice = Notice();
    EXPECT_TRUE(notice.noLifeText->ActiveSelf());
    EXPECT_EQ(notice.noLifeText->GetComponent<engine::Text>()->text, "Keine Leben mehr");
    EXPECT_EQ(notice.nextLifeText->GetComponent<engine::Text>()->text, "Nächstes Leben in");
    EXPECT_EQ(notice.lifeTimer->text, "10:00");
    // Moves the clock without playing 65 s of frames; the single step then lets the label refresh.
    // 600 - 65 = 535 s, which reads 08:55.
    game.Clock().AdvanceSeconds(65);
    game.Step(1);
    EXPECT_EQ(notice.lifeTimer->text, "08:55");
    EXPECT_EQ(notice.lifeValue->text, "0");
}

TEST_F(LevelWithoutLifeTest, TheLifePanelTellsHowLivesStand) {
    struct Case {
        const char* name;
        int lives, left, unlimitedSeconds;
        bool noLife, unlimited, full;
        std::string timer;
    };
    // Five lives are the full number, so the 1800 s given with them are not shown. In the last
    // case the unlimited hour takes the place of the 300 s countdown, and the text gains a field
    // for hours.
    for (const Case& c :
         {Case{"some lives", 2, 300, 0, false, false, false, "05:00"}, Case{"full", 5, 1800, 0, false, false, true, ""},
          Case{"unlimited", 3, 300, 3600, false, true, false, "01:00:00"}}) {
        SCOPED_TRACE(c.name);
        HaveLives(c.lives, c.left, c.unlimitedSeconds);
        game.OpenScene(SceneName::Level);
        game.Step(2);
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelLifeShop);
        game.Step(1);
        const PanelLifeShop& panel = Notice();
        EXPECT_EQ(panel.lifeValue->text, std::to_string(c.lives));
        EXPECT_EQ(panel.noLifeText->ActiveSelf(), c.noLife);
        EXPECT_EQ(panel.unlimitedText->ActiveSelf(), c.unlimited);
        EXPECT_EQ(panel.fullText->ActiveSelf(), c.full);
        EXPECT_EQ(panel.nextLifeText->ActiveSelf(), !c.full && !c.unlimited);
        // One label serves both countdowns, to the next life and to the end of unlimited lives, so
        // it is hidden only when lives are full. Its text is compared only while it is visible.
        EXPECT_EQ(panel.lifeTimer->gameObject->ActiveSelf(), !c.full);
        if (!c.full) {
            EXPECT_EQ(panel.lifeTimer->text, c.timer);
        }
    }
}

}  // namespace
