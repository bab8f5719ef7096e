/*
 * Checks that changing the language while a screen stands gives the same texts as starting in that
 * language. Shown runs a screen in a game of its own, once each way, and ShownTexts lists the
 * labels with their paths in the scene tree; the two lists must agree entry by entry. Each screen
 * is paired with three languages to make the test cases. A separate test follows the number in one
 * composed label through all languages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Text.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/types/EnumNames.h"
#include "game/types/LanguageType.h"
#include "game/types/PanelType.h"
#include "game/types/SceneName.h"
#include "game/ui/LocalizationTable.h"
#include "support/GameHarness.h"

namespace {

// `name` goes into the test's name, so it holds only letters.
struct Screen {
    std::string name;
    SceneName scene;
    // What is opened over the scene once it stands; nothing for the scene alone.
    std::function<void()> open;
};

struct Case {
    Screen screen;
    LanguageType language;
};

void OpenPanel(PanelType panel) { ManagerPanel::Instance()->EnterPanel(panel); }

const Screen kScreens[] = {
    {"StartScreen", SceneName::Main, {}},
    {"Map", SceneName::Level, {}},
    {"MapWithLevelInformation", SceneName::Level, [] { OpenPanel(PanelType::PanelLevelInfo); }},
    {"Level", SceneName::Game, {}},
    {"Farm", SceneName::Farm, {}},
};

// Every label shown, by where it stands, in the order of the scene tree.
std::vector<std::pair<std::string, std::string>> ShownTexts() {
    std::vector<std::pair<std::string, std::string>> shown;
    const engine::World& world = engine::World::Get();
    // Labels may also stand under objects that outlive a scene, so both sets of roots are walked.
    for (const auto* roots : {&world.SceneRoots(), &world.PersistentRoots()})
        for (const auto& root : *roots)
            for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(false)) {
                std::string path;
                // Climbs from the label to its root, putting each parent's name in front, which
                // gives paths such as /LevelScene/Canvas/UILevelBonus.
                for (const engine::GameObject* o = text->gameObject; o; o = o->Parent()) path = "/" + o->name + path;
                shown.emplace_back(path, text->text);
            }
    return shown;
}

// The screen after the same number of frames, in `language` from the start or changed to it after
// standing in English.
std::vector<std::pair<std::string, std::string>> Shown(const Screen& screen, LanguageType language, bool changed) {
    GameHarness game;
    ManagerData& data = *ManagerData::Instance();
    // Gives the screens the same progress to show on every run, with a score that can appear in
    // composed texts.
    data.dataLevel.SetLevelUnlock(2, true);
    data.dataLevel.SetLevelScore(1, 1234);
    data.dataLevel.currentLevelIndex = 1;
    data.dataLanguage.SetLanguage(changed ? LanguageType::English : language);
    game.OpenScene(screen.scene);
    game.StepSeconds(1.0);
    if (screen.open) screen.open();
    game.StepSeconds(1.0);
    // Comes after the scene and its panel have stood for a while, so the texts are already
    // composed and must be made anew. Both ways run for the same time, which leaves the language
    // as the only difference between them.
    if (changed) data.dataLanguage.SetLanguage(language);
    game.Step(2);
    return ShownTexts();
}

class LanguageChangeTest : public testing::TestWithParam<Case> {};

TEST_P(LanguageChangeTest, EveryTextIsWhatAFreshStartInThatLanguageShows) {
    const auto& [screen, language] = GetParam();
    const auto fresh = Shown(screen, language, false);
    const auto changed = Shown(screen, language, true);
    // Ends the test if the counts differ, since the loop below uses one index for both lists.
    ASSERT_EQ(changed.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(changed[i].first, fresh[i].first);
        EXPECT_EQ(changed[i].second, fresh[i].second) << "at " << fresh[i].first;
    }
}

// Five screens in three languages make 15 cases. English is left out, as it is where the changed
// run starts.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Screen& screen : kScreens)
        for (LanguageType language : {LanguageType::German, LanguageType::Hindi, LanguageType::Japanese})
            cases.push_back({screen, language});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, LanguageChangeTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& param) {
                             return param.param.screen.name + "In" + std::string(EnumName(param.param.language));
                         });

// A fresh start composes the label too, so the comparison above cannot tell a number lost on both
// ways; each language must show it.
TEST(ComposedLabelTest, TheLevelBoxCounterKeepsItsNumberInEveryLanguageChosenOnTheMap) {
    GameHarness game;
    game.OpenScene(SceneName::Level);
    game.StepSeconds(1.0);
    // Looked up once, before the loop, so it is the same label that must change its text in place
    // each time.
    const auto* count = engine::GameObject::Find("/LevelScene/Canvas/UILevelBonus/Face/Count");
    ASSERT_NE(count, nullptr);
    // LanguageTexts holds one text per language, so its size bounds the loop, and the enum's value
    // doubles as the index into the texts.
    for (std::size_t i = 0; i < std::tuple_size_v<LanguageTexts>; ++i) {
        const auto language = static_cast<LanguageType>(i);
        ManagerData::Instance()->dataLanguage.SetLanguage(language);
        game.Step();
        EXPECT_EQ(count->GetComponent<engine::Text>()->text, LocalizationTable::Labels().Texts("Level box")[i] + " 10")
            << EnumName(language);
    }
}

}  // namespace
