/*
 * Runs the settings panel inside a game harness: a scene is opened, the panel is entered through
 * the panel manager, its button handlers are called, and then marks, sprites, positions and stored
 * values are compared. The shared fixture's Open does the waiting, and the parameterised fixtures
 * derive from it to run one body over a table of cases. Volumes, language and comfort choices live
 * in managers outside the panel, so tests change them from either side and expect the other to
 * follow. Game time passes only when a test steps the harness, so each check depends on the steps
 * taken before it.
 */
#include <gtest/gtest.h>

#include "engine/anim/Motion.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerComfort.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/types/SceneName.h"
#include "game/ui/PanelSetting.h"
#include "support/GameHarness.h"
#include "support/ScopedTemplate.h"

namespace {

class PanelSettingTest : public testing::Test {
protected:
    // The quit request is held by the application class and not by the harness, so one left set
    // here would still be seen by the next test.
    ~PanelSettingTest() override { engine::Application::ClearQuitRequest(); }

    // The scene gets two frames to start before the panel is entered. The 0.6 s then outlast the
    // slide in, which SlidesInFromTheLeftAndOutAgain finds finished after 0.55 s, so callers get a
    // panel at rest. The reference belongs to the running game: after game.Restart() a test has to
    // call Open again.
    PanelSetting& Open(SceneName scene) {
        game.OpenScene(scene);
        game.Step(2);
        ManagerPanel::Instance()->EnterPanel(PanelType::PanelSetting);
        game.StepSeconds(0.6);
        return *ManagerPanel::Instance()
                    ->panelResourcesDictionary.at(PanelType::PanelSetting)
                    ->GetComponent<PanelSetting>();
    }
    static ManagerAudio& Audio() { return *ManagerAudio::Instance(); }
    // Packs both marks into one number so that a single comparison checks the pair: the first mark
    // adds 1 and the second adds 2. A result of 3 would mean both are shown at once, which no test
    // here accepts.
    static int Marks(const std::array<engine::GameObject*, 2>& marks) {
        return (marks[0]->ActiveSelf() ? 1 : 0) + (marks[1]->ActiveSelf() ? 2 : 0);
    }

    GameHarness game;
};

// One press of a switch. A partial volume such as 0.5 shows neither mark, and the press takes it
// to full, not to silent.
struct SwitchCase {
    float before;
    float after;
    int marksBefore;  // 1: on shown, 2: off shown, 0: neither
    int marksAfter;
};

class PanelSettingSwitchTest : public PanelSettingTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(PanelSettingSwitchTest, SoundAndMusicSwitchBetweenFullAndSilent) {
    const SwitchCase c = GetParam();
    // Both volumes are set before the panel exists, so the first marks show what the panel reads
    // on opening and not how it reacts to a press.
    Audio().SetSoundVolume(c.before);
    Audio().SetMusicVolume(c.before);
    PanelSetting& panel = Open(SceneName::Main);
    EXPECT_EQ(Marks(panel.soundMark), c.marksBefore);
    EXPECT_EQ(Marks(panel.musicMark), c.marksBefore);

    // Music goes first, while the sound still has its old volume, so a handler that changed both
    // would be caught. In the 0.5 case music goes to 1 with mark 1, sound is still 0.5, and the
    // second press then takes sound to 1 as well.
    panel.ButtonMusic();
    EXPECT_EQ(Audio().GetMusicVolume(), c.after);
    EXPECT_EQ(Audio().musicSource->Volume(), c.after) << "the running music follows at once";
    EXPECT_EQ(Marks(panel.musicMark), c.marksAfter);
    EXPECT_EQ(Audio().GetSoundVolume(), c.before) << "the music switch leaves the sound alone";

    panel.ButtonSound();
    EXPECT_EQ(Audio().GetSoundVolume(), c.after);
    EXPECT_EQ(Marks(panel.soundMark), c.marksAfter);
}

// 0, 0.5 and 1 are exact in binary floating point, which is why the test can compare volumes with
// EXPECT_EQ and no tolerance.
INSTANTIATE_TEST_SUITE_P(Volumes, PanelSettingSwitchTest,
                         testing::Values(SwitchCase{1.f, 0.f, 1, 2}, SwitchCase{0.f, 1.f, 2, 1},
                                         SwitchCase{0.5f, 1.f, 0, 1}),
                         [](const testing::TestParamInfo<SwitchCase>& param) {
                             // Builds the case name from the two volumes: {0.5, 1} becomes
                             // PartialToFull. Names have to be unique within the suite, so a
                             // second partial volume with the same result would need another word.
                             const auto word = [](float volume) {
                                 return volume == 1.f ? "Full" : volume == 0.f ? "Silent" : "Partial";
                             };
                             // The first word is turned into a std::string because two character
                             // pointers cannot be joined with +.
                             return std::string(word(param.param.before)) + "To" + word(param.param.after);
                         });

// The volumes are held in memory while the game runs; what a switch set is stored and comes back.
TEST_F(PanelSettingTest, TheVolumesSetComeBackAfterARestart) {
    PanelSetting& panel = Open(SceneName::Main);
    // The press ends at 0 only from full volume, since a silent or partial start would go to 1.
    // The later check for 0 therefore also relies on a new game starting with full sound.
    panel.ButtonSound();
    // No switch can produce 0.5, so this value shows that the setter itself stores what it is
    // given. After the restart the panel reference is not used again.
    Audio().SetMusicVolume(0.5f);
    game.Restart();
    game.OpenScene(SceneName::Main);
    game.Step(2);
    EXPECT_EQ(Audio().GetSoundVolume(), 0.f);
    EXPECT_EQ(Audio().GetMusicVolume(), 0.5f);
    EXPECT_EQ(Audio().musicSource->Volume(), 0.5f);
}

// Which of the three exit buttons a scene shows. At most one is expected per scene, and Farm
// expects none.
struct SceneCase {
    SceneName scene;
    bool quitGame, mainMenu, quitLevel;
};

class PanelSettingSceneTest : public PanelSettingTest, public testing::WithParamInterface<SceneCase> {};

TEST_P(PanelSettingSceneTest, ShowsOnlyTheWayOutOfItsScene) {
    const SceneCase c = GetParam();
    PanelSetting& panel = Open(c.scene);
    EXPECT_EQ(panel.buttonQuitGame->ActiveSelf(), c.quitGame);
    EXPECT_EQ(panel.buttonMainMenu->ActiveSelf(), c.mainMenu);
    EXPECT_EQ(panel.buttonQuitLevel->ActiveSelf(), c.quitLevel);
    EXPECT_FALSE(panel.adImage->gameObject->ActiveSelf()) << "no promotion loaded";
    EXPECT_FALSE(panel.moreGameGo->ActiveSelf());
}

// The Game and Editor rows expect the same button, so leaving the editor goes through the
// quit-level button too. The scene's enum name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Scenes, PanelSettingSceneTest,
    testing::Values(SceneCase{SceneName::Main, true, false, false}, SceneCase{SceneName::Level, false, true, false},
                    SceneCase{SceneName::Game, false, false, true}, SceneCase{SceneName::Farm, false, false, false},
                    SceneCase{SceneName::Editor, false, false, true}),
    [](const testing::TestParamInfo<SceneCase>& param) { return std::string(EnumName(param.param.scene)); });

TEST_F(PanelSettingTest, SlidesInFromTheLeftAndOutAgain) {
    // Open is not used here because it would step past the slide; the start position has to be
    // read before a frame runs.
    game.OpenScene(SceneName::Main);
    game.Step(2);
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelSetting);
    auto* panel =
        ManagerPanel::Instance()->panelResourcesDictionary.at(PanelType::PanelSetting)->GetComponent<PanelSetting>();
    auto* body = panel->panelSlot->GetComponent<engine::RectTransform>();
    EXPECT_EQ(body->anchoredPosition, PanelSetting::kHiddenPosition);
    EXPECT_EQ(body->transform().localScale, glm::vec3(1.f)) << "slides, does not grow";
    game.StepSeconds(0.55);
    // Compared exactly, so the slide has to finish on its end value and not merely near it.
    EXPECT_EQ(body->anchoredPosition, glm::vec2(0.f));
    EXPECT_FLOAT_EQ(panel->mask->color.a, 0.7f);

    panel->ButtonExit();
    // The two waits bracket the slide out: after 0.15 s the panel is still active, and after 0.30
    // s in all it is hidden and inactive. The panel object outlives its closing, so it can still
    // be read here.
    game.StepSeconds(0.15);
    EXPECT_TRUE(panel->gameObject->ActiveSelf()) << "still sliding out";
    game.StepSeconds(0.15);
    EXPECT_EQ(body->anchoredPosition, PanelSetting::kHiddenPosition);
    EXPECT_FALSE(panel->gameObject->ActiveSelf());
}

TEST_F(PanelSettingTest, QuitGameWithoutAQuitPromotionEndsTheGameWithoutAClick) {
    PanelSetting& panel = Open(SceneName::Main);
    // Counted after Open, so sounds requested while the panel opened do not matter. An equal count
    // afterwards means the button asked for no sound.
    const auto before = engine::AudioDevice::PlayRequests();
    panel.ButtonQuitGame();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(engine::AudioDevice::PlayRequests(), before);
}

TEST_F(PanelSettingTest, QuitLevelClosesTheSettingsAndOpensTheQuitLevelPanel) {
    // Registers a small prefab under the quit-level path for the length of this test. It has to
    // exist before ButtonQuitLevel runs, since that press makes the manager enter the panel.
    ScopedTemplate quitLevel("Prefab/Panel/PanelQuitLevel", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        engine::GameObject::Create("PanelSlot", &root)->AddComponent<engine::RectTransform>();
        root.AddComponent<PanelBase>();
    });
    PanelSetting& panel = Open(SceneName::Game);
    panel.ButtonQuitLevel();
    // A count of 1 shows that the settings were closed; a quit-level panel stacked on top of them
    // would give 2.
    EXPECT_EQ(ManagerPanel::Instance()->OpenCount(), 1u);
    EXPECT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelQuitLevel));
}

TEST_F(PanelSettingTest, MainMenuGoesBackToTheTitle) {
    PanelSetting& panel = Open(SceneName::Level);
    panel.ButtonMainMenu();
    // The 1.2 s give the scene change time to finish. The open count of 0 then shows that the
    // settings panel did not come along to the title.
    game.StepSeconds(1.2);
    EXPECT_EQ(ManagerScene::Instance()->NowSceneName, SceneName::Main);
    EXPECT_EQ(ManagerPanel::Instance()->OpenCount(), 0u);
}

TEST_F(PanelSettingTest, TheFlagFollowsTheStoredLanguage) {
    PanelSetting& panel = Open(SceneName::Main);
    EXPECT_EQ(panel.languageIcon->sprite, "FlagEnglish");
    // No frame is stepped before the next check, so the open panel has to change its flag during
    // the SetLanguage call.
    ManagerData::Instance()->dataLanguage.SetLanguage(LanguageType::Turkey);
    EXPECT_EQ(panel.languageIcon->sprite, "FlagTurkey");
}

TEST_F(PanelSettingTest, WithNothingLoadedThePromotionStaysAtItsFirstPlace) {
    // The index is static and keeps its value between tests, so it is put back to 0 first. With an
    // empty list neither the button nor ChangeAdType may advance it.
    PanelSetting::adType = 0;
    PanelSetting& panel = Open(SceneName::Main);
    panel.ButtonAD();
    PanelSetting::ChangeAdType();
    EXPECT_EQ(PanelSetting::adType, 0);
}

// Arabic reads the rows from the right: the first switch and the flag change sides, and turn back
// with the language, in a panel already open.
TEST_F(PanelSettingTest, InArabicTheRowsReadFromTheRightAndTurnBackWithTheLanguage) {
    PanelSetting& panel = Open(SceneName::Main);
    // The icon sits two levels below the slot that holds the rows, so moving it in the hierarchy
    // means changing this climb as well.
    engine::GameObject* slot = panel.languageIcon->gameObject->Parent()->Parent();
    auto x = [](const engine::GameObject* element) {
        return element->GetComponent<engine::RectTransform>()->anchoredPosition.x;
    };
    engine::GameObject* sound = slot->FindChild("ButtonSound");
    engine::GameObject* flag = panel.languageIcon->gameObject;
    ASSERT_NE(sound, nullptr);
    // The signs before the change matter: without them, rows that had always been on the right
    // would pass the Arabic checks. The pointers are kept through both language changes, so the
    // rows have to be moved and not built anew.
    EXPECT_LT(x(sound), 0.f);
    EXPECT_LT(x(flag), 0.f);
    ManagerData::Instance()->dataLanguage.SetLanguage(LanguageType::Arabic);
    EXPECT_GT(x(sound), 0.f);
    EXPECT_GT(x(slot->FindChild("ButtonSoundLabel")), 0.f) << "the label goes with its switch";
    EXPECT_GT(x(flag), 0.f);
    ManagerData::Instance()->dataLanguage.SetLanguage(LanguageType::English);
    EXPECT_LT(x(sound), 0.f);
    EXPECT_LT(x(flag), 0.f);
}

}  // namespace

// The comfort switches are pressed like the player presses them, reach the engine and the store at
// once, and are what the game starts with next time.
TEST_F(PanelSettingTest, TheComfortSwitchesAreStoredAndComeBackAfterARestart) {
    PanelSetting& panel = Open(SceneName::Main);
    EXPECT_EQ(Marks(panel.reduceMotionMark), 2) << "full motion by default";
    EXPECT_EQ(Marks(panel.colourSymbolsMark), 1) << "symbols shown by default";
    EXPECT_FALSE(engine::Prefs::HasKey("ReduceMotion")) << "nothing written while nothing changed";

    // Taps the objects instead of calling the handlers, so the path from a touch to the switch is
    // tested as well.
    game.TapObject(*panel.gameObject->FindChild("PanelSlot/ButtonReduceMotion"));
    game.TapObject(*panel.gameObject->FindChild("PanelSlot/ButtonColourSymbols"));
    EXPECT_EQ(Marks(panel.reduceMotionMark), 1);
    EXPECT_EQ(Marks(panel.colourSymbolsMark), 2);
    EXPECT_TRUE(engine::Motion::Reduced());
    EXPECT_EQ(engine::Prefs::GetInt("ReduceMotion"), 1);
    // The fallback is 1, so reading 0 proves that the switch wrote the key; a missing key would
    // give 1.
    EXPECT_EQ(engine::Prefs::GetInt("ColourSymbols", 1), 0);

    game.Restart();
    EXPECT_FALSE(engine::Motion::Reduced()) << "a new world until the game reads the store";
    // Motion is still full just before this call and reduced after it, so starting the scene is
    // what applies the stored choice. The earlier panel reference belongs to the game before the
    // restart.
    PanelSetting& again = Open(SceneName::Main);
    EXPECT_TRUE(engine::Motion::Reduced());
    EXPECT_FALSE(ManagerComfort::Instance()->GetColourSymbols());
    EXPECT_EQ(Marks(again.reduceMotionMark), 1);
    EXPECT_EQ(Marks(again.colourSymbolsMark), 2);
}
