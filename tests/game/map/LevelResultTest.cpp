/*
 * Plays one level to a chosen score, ends it as won or lost, and checks both what is stored and
 * what the complete, fail and quit panels show. The winning tests go through Win, and the time it
 * lets pass decides how much of the star sequence has happened when the checks start. Stored data
 * carries over from one win to the next within a test, so loops first undo what the previous case
 * left. Two tests kill a child process, one in the middle of saving and one in the middle of a
 * coin's flight, and the parent then reads the same data directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/Host.h"
#include "engine/services/Prefs.h"
#include "engine/text/Text.h"
#include "game/data/ManagerData.h"
#include "game/economy/PanelPiggyBank.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/map/PanelPass.h"
#include "game/map/PanelQuitLevel.h"
#include "game/map/UIMap.h"
#include "support/GoalLevel.h"
#include "support/KilledChild.h"

namespace {

constexpr int kLevel = 12;

class LevelResultTest : public ::testing::Test {
protected:
    // The harness member is built before this body runs, so messages sent during its start are
    // cleared as well. The two tips are static and outlive a fixture: the full-bank test leaves
    // one of them false, which later tests in the same process would otherwise inherit.
    LevelResultTest() {
        engine::Host::ClearSentMessages();
        PanelPass::piggyBankFullTip = true;
        PanelPass::piggyBankCanCollectTip = true;
    }
    GameHarness game;

    static ManagerData& Data() { return *ManagerData::Instance(); }
    static ManagerPanel& Panels() { return *ManagerPanel::Instance(); }
    static bool Played(SoundName sound) { return ManagerAudio::Instance()->soundClips.count(sound) != 0; }
    static int Count(int message) {
        const std::vector<int>& sent = engine::Host::SentMessages();
        return static_cast<int>(std::count(sent.begin(), sent.end(), message));
    }
    // The lookup throws if the dictionary has no complete panel, so call this after Win. Each win
    // opens the level anew, so fetch the panel again instead of keeping a reference across wins.
    static PanelPass& Pass() {
        return *Panels().panelResourcesDictionary.at(PanelType::PanelPass)->GetComponent<PanelPass>();
    }

    // Plays the level to a score of `points` (the level's score is 1000), wins it and opens the
    // complete panel as the level's end does, then lets it run for `seconds`.
    void Win(int points, double seconds = 4.5) {
        // The 0.3 s below pass before the panel opens, so `seconds` counts from its opening. The
        // default of 4.5 s outlasts the three stars and their coins, which the payment checks
        // need.
        MatchController& controller = OpenGoalLevel(game, "1*1*5", 10, 1000, kLevel);
        controller.rules->AddScore(points);
        game.StepSeconds(0.3);
        controller.rules->Win();
        Panels().EnterPanel(PanelType::PanelPass);
        game.StepSeconds(seconds);
    }
    // Unlocking this one level is what makes the piggy bank available. Do it before Win, since
    // stars that land while the bank is unavailable pay nothing.
    static void OpenPiggyBank() { Data().dataLevel.SetLevelUnlock(PanelPass::kPiggyBankLevel, true); }
};

TEST_F(LevelResultTest, TheStoredRecordOnlyEverRises) {
    struct Case {
        int storedScore, storedStars, points, score, stars;
    };
    // Score and stars must each keep the larger value. In the second case 600 points leave the
    // stored 1500 and two stars alone; in the third, 1800 points replace 700 and lift one star to
    // three.
    for (const Case& c : {Case{0, 0, 600, 600, 1}, Case{1500, 2, 600, 1500, 2}, Case{700, 1, 1800, 1800, 3}}) {
        Data().dataLevel.SetLevelScore(kLevel, c.storedScore);
        Data().dataLevel.SetLevelStarCount(kLevel, c.storedStars);
        Win(c.points, 0.1);
        EXPECT_EQ(Data().dataLevel.GetLevelScore(kLevel), c.score) << c.points;
        EXPECT_EQ(Data().dataLevel.GetLevelStarCount(kLevel), c.stars) << c.points;
    }
}

TEST_F(LevelResultTest, AFirstWinOpensTheNextLevelAndCountsTowardTheLevelBoxOnce) {
    const int boxCount = Data().dataBonus.GetLevelBonusLevelCount();
    Win(600, 0.1);
    EXPECT_TRUE(Data().dataLevel.GetLevelUnlock(kLevel + 1));
    EXPECT_EQ(Data().dataBonus.GetLevelBonusLevelCount(), boxCount + 1);
    // Level 13 is already open when this win is saved, which makes it a replay.
    Win(600, 0.1);
    EXPECT_EQ(Data().dataBonus.GetLevelBonusLevelCount(), boxCount + 1) << "a replay counts nothing";
}

TEST_F(LevelResultTest, AWinKilledWhileItIsSavedIsCountedOnceByTheNextWin) {
    const int boxCount = Data().dataBonus.GetLevelBonusLevelCount();
    // The level's document is written here, so that the child finds it as the parent will.
    game.WriteLevel(kLevel, GoalLevel("1*1*5", 10, 1000));
    // The handler fires inside the save, as the box count changes, and SIGKILL cannot be caught,
    // so the child gets no chance to finish writing. It must be subscribed before Win. The parent
    // then has to find neither the new count nor the new score.
    ASSERT_TRUE(KilledInChild(game.DataDir(), [this] {
        Data().dataBonus.OnLevelBonusLevelCountChange.Subscribe([](int) { raise(SIGKILL); });
        Win(600, 0.1);
    }));
    EXPECT_EQ(Data().dataBonus.GetLevelBonusLevelCount(), boxCount);
    EXPECT_EQ(Data().dataLevel.GetLevelScore(kLevel), 0) << "the record and the count are one";

    // The child left nothing behind, so this is still a first win: it raises the count by exactly
    // one from the value read before the child ran.
    Win(600, 0.1);
    EXPECT_EQ(Data().dataBonus.GetLevelBonusLevelCount(), boxCount + 1);
    EXPECT_TRUE(Data().dataLevel.GetLevelUnlock(kLevel + 1));
    EXPECT_EQ(Data().dataLevel.GetLevelScore(kLevel), 600);
}

// However many stars were earned, the panel shows and sounds three and pays the piggy bank for three;
// the level keeps the stars earned.
TEST_F(LevelResultTest, ThePanelShowsSoundsAndPaysThreeStarsAndStoresTheEarnedOnes) {
    struct Case {
        int points, earned;
    };
    for (const Case c : {Case{100, 0}, Case{600, 1}, Case{1000, 2}, Case{2000, 3}}) {
        SCOPED_TRACE(testing::Message() << c.earned << " stars earned");
        OpenPiggyBank();
        // Undo the previous case. A star's key marks it as paid, so with the keys left in place
        // the second case would pay 0 instead of 70. The balance is emptied by adding its own
        // negative, and the sounds are cleared because Played only asks whether a clip is in the
        // map.
        engine::Prefs::DeleteKey("LevelStar" + std::to_string(kLevel));
        for (int star = 0; star < 3; ++star) engine::Prefs::DeleteKey(PanelPass::PiggyBankKey(kLevel, star));
        Data().dataGold.ChangePiggyBankGoldValue(-Data().dataGold.GetPiggyBankGoldValue());
        ManagerAudio::Instance()->soundClips.clear();
        Win(c.points);
        PanelPass& pass = Pass();
        EXPECT_EQ(pass.starCount, 3);
        for (engine::GameObject* star : pass.star) EXPECT_TRUE(star->ActiveSelf());
        EXPECT_TRUE(Played(SoundName::PassStar3));
        EXPECT_EQ(Data().dataGold.GetPiggyBankGoldValue(), 10 + 20 + 40);
        EXPECT_EQ(pass.piggyBankGoldText->text, "70");
        for (int star = 0; star < 3; ++star) EXPECT_EQ(engine::Prefs::GetInt(PanelPass::PiggyBankKey(kLevel, star)), 1);
        EXPECT_EQ(Data().dataLevel.GetLevelStarCount(kLevel), c.earned);
        EXPECT_NEAR(pass.button[1]->transform.localScale.x, 1.f, 0.06f);
    }
}

TEST_F(LevelResultTest, EachStarOfALevelPaysIntoThePiggyBankOnlyOnce) {
    OpenPiggyBank();
    // One star is earned here, yet all three are marked as paid. The later 2000 points, worth
    // three stars, therefore leave 70 in the bank and not 140.
    Win(600);
    EXPECT_EQ(Data().dataGold.GetPiggyBankGoldValue(), 10 + 20 + 40);
    Win(2000);
    EXPECT_EQ(Data().dataGold.GetPiggyBankGoldValue(), 70) << "every star was paid by the first win";
    EXPECT_EQ(engine::Prefs::GetInt(PanelPass::PiggyBankKey(kLevel, 2)), 1);
}

TEST_F(LevelResultTest, AGameKilledWhileAStarsCoinFliesKeepsItsGoldAndPaysTheStarOnce) {
    OpenPiggyBank();
    game.WriteLevel(kLevel, GoalLevel("1*1*5", 10, 1000));
    ASSERT_TRUE(KilledInChild(game.DataDir(), [this] {
        // The first star lands 0.5 + 0.7 s after the panel opens; its coin flies for a second.
        Win(600, 1.6);
        // At 1.6 s the first star has landed (1.2 s) and its coin has not arrived (2.2 s). The
        // label still reads 0, while the 10 gold and the star's key must already be stored.
        ASSERT_EQ(Pass().piggyBankGoldText->text, "0") << "the coin is still in the air";
        raise(SIGKILL);
    }));
    EXPECT_EQ(Data().dataGold.GetPiggyBankGoldValue(), 10);
    EXPECT_EQ(engine::Prefs::GetInt(PanelPass::PiggyBankKey(kLevel, 0)), 1);

    // The stored 10 stays and the second and third stars add 20 and 40, which makes 70. Paying the
    // first star again would give 80.
    Win(600);
    EXPECT_EQ(Data().dataGold.GetPiggyBankGoldValue(), 10 + 20 + 40) << "the first star is not paid again";
    EXPECT_EQ(Pass().piggyBankGoldText->text, "70");
}

TEST_F(LevelResultTest, BeforeThePiggyBankIsAvailableNothingIsPaidAndTheStarsPayLater) {
    // A win without the bank must not mark the stars as paid, or the replay below would find
    // nothing left to pay.
    Win(600);
    EXPECT_FALSE(Pass().piggyBankSlot->ActiveSelf());
    EXPECT_TRUE(Pass().characterSlot->ActiveSelf());
    EXPECT_EQ(Data().dataGold.GetPiggyBankGoldValue(), 0);
    OpenPiggyBank();
    Win(600);
    EXPECT_EQ(Data().dataGold.GetPiggyBankGoldValue(), 70);
}

TEST_F(LevelResultTest, AFullPiggyBankTurnsTheCoinsAway) {
    OpenPiggyBank();
    // The first star's 10 fills the bank to its limit of 600, and the 20 and 40 after it are
    // dropped; without the limit the balance would reach 660.
    Data().dataGold.ChangePiggyBankGoldValue(590);
    Win(2000);
    EXPECT_EQ(Data().dataGold.GetPiggyBankGoldValue(), 600);
    EXPECT_FALSE(PanelPass::piggyBankFullTip) << "the full-bank prompt is used up for this run";
    EXPECT_TRUE(PanelPass::piggyBankCanCollectTip);
    // The prompt is the piggy bank's own panel, telling it is full.
    EXPECT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelPiggyBank));
    EXPECT_EQ(PanelPiggyBank::showText, (std::array<bool, 3>{false, false, true}));
}

TEST_F(LevelResultTest, TheButtonsWaitForTheLastStar) {
    Win(2000, 2.5);
    EXPECT_EQ(Pass().button[1]->transform.localScale, glm::vec3(0.f));
    // This makes 3.2 s since the panel opened. The buttons have grown from scale 0 to about 1, and
    // the tolerance accepts a scale up to 0.06 away.
    game.StepSeconds(0.7);
    EXPECT_NEAR(Pass().button[0]->transform.localScale.x, 1.f, 0.06f);
}

TEST_F(LevelResultTest, NextMovesOnToTheFollowingLevelOnTheMap) {
    Win(600);
    // The level index changes with the press itself and the scene only later, so the first is
    // checked at once and the second is waited for.
    Pass().ButtonNext();
    EXPECT_EQ(Data().dataLevel.currentLevelIndex, kLevel + 1);
    ASSERT_TRUE(game.RunUntil([] { return ManagerScene::Instance()->NowSceneName == SceneName::Level; }, 3.0));
}

TEST_F(LevelResultTest, TheCompletePanelLeavesTheMapWhatToShow) {
    struct Case {
        bool rated, replay, rate, unlock;
    };
    for (const Case c :
         {Case{false, false, true, true}, Case{true, false, false, true}, Case{false, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "rated " << c.rated << ", replay " << c.replay);
        engine::Prefs::SetInt("Rate", c.rated ? 1 : 0);
        // Whether level 13 was open before the win decides if it counts as a replay. It has to be
        // set here, ahead of Win, and closed again for a first win, because the previous case's
        // win has opened it.
        Data().dataLevel.SetLevelUnlock(kLevel + 1, c.replay);
        Win(600, 0.1);
        EXPECT_EQ(Pass().MapRequest().mapRate, c.rate);
        EXPECT_EQ(Pass().MapRequest().mapUnlockLevel, c.unlock);
        EXPECT_FALSE(Pass().MapRequest().mapNext) << "only the next button asks to move on";
    }
    // The panel's request reaches the scene manager with the scene change, so it is read there
    // once the fade time has passed.
    Pass().ButtonNext();
    game.StepSeconds(ManagerScene::kFadeTime + 0.1);
    EXPECT_TRUE(ManagerScene::Instance()->Request().mapNext);
}

TEST_F(LevelResultTest, FailingCostsALifeUnlessUnlimitedLivesRun) {
    for (const bool unlimited : {false, true}) {
        OpenGoalLevel(game, "1*1*5", 10, 1000, kLevel);
        // The life is charged as the fail panel opens, so the timer has to be running before that.
        // Lives are read afresh in each pass, because the first pass has already spent one.
        if (unlimited) Data().dataLife.SetUlimitedTimer(3600);
        const int lives = Data().dataLife.GetLifeValue();
        Panels().EnterPanel(PanelType::PanelFail);
        EXPECT_EQ(Data().dataLife.GetLifeValue(), unlimited ? lives : lives - 1) << unlimited;
        EXPECT_TRUE(Played(SoundName::Fail));
    }
}

TEST_F(LevelResultTest, ConfirmingTheQuitPanelLosesTheLevel) {
    OpenGoalLevel(game, "1*1*5", 10, 1000, kLevel);
    const int lives = Data().dataLife.GetLifeValue();
    Panels().EnterPanel(PanelType::PanelQuitLevel);
    Panels().TopPanel()->GetComponent<PanelQuitLevel>()->ButtonQuit();
    // For level 12 the message is 40012. The constructor emptied the list, so the count covers
    // this test alone.
    EXPECT_EQ(Count(40000 + kLevel), 1);
    EXPECT_TRUE(Panels().IsTop(PanelType::PanelFail));
    EXPECT_EQ(Panels().OpenCount(), 2u) << "the quit panel stays beneath";
    EXPECT_EQ(Data().dataLife.GetLifeValue(), lives - 1);
}

struct ScoreLineCase {
    LanguageType language;
    const char* line;
};

class LevelResultScoreLineTest : public LevelResultTest, public ::testing::WithParamInterface<ScoreLineCase> {};

// The label keeps its own colon, full-width ones included, and is never given a second.
TEST_P(LevelResultScoreLineTest, TheScoreFollowsTheLabelsOwnColon) {
    // Set before the win, so that the panel opens in this language. The 1000 points are padded to
    // five digits, 01000.
    Data().dataLanguage.SetLanguage(GetParam().language);
    Win(1000);
    EXPECT_EQ(Pass().scoreText->text, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelResultScoreLineTest,
                         ::testing::Values(ScoreLineCase{LanguageType::English, "Score:01000"},
                                           ScoreLineCase{LanguageType::French, "Score :01000"},
                                           ScoreLineCase{LanguageType::Japanese, "スコア：01000"},
                                           ScoreLineCase{LanguageType::Chinese, "得分：01000"}),
                         [](const ::testing::TestParamInfo<ScoreLineCase>& param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique, so the enum's name serves and the
                             // label text could not.
                             return std::string(EnumName(param.param.language));
                         });

}  // namespace
