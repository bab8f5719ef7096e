/*
 * Plays through a language change in the main scene, from the settings panel to the language panel
 * and back. Choosing a language only moves the tick; Done stores it and updates the live labels,
 * while closing the panel drops the choice. The panels open and close over time, so the tests step
 * the clock between actions. The same panel object is used again after reopening, which shows that
 * its ticks and list order are refreshed on each entry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/ui/Language.h"
#include "game/ui/PanelLanguage.h"
#include "game/ui/PanelSetting.h"
#include "support/GameHarness.h"

namespace {

class PanelLanguageTest : public testing::Test {
protected:
    PanelLanguageTest() {
        game.OpenScene(SceneName::Main);
        game.Step(2);
    }

    // The way a player gets there: the settings panel, then its language button.
    PanelLanguage& Open() {
        // Settings is entered only when it is not on top already, so Open can be called again
        // after the language panel has closed over it.
        ManagerPanel* panels = ManagerPanel::Instance();
        if (!panels->IsTop(PanelType::PanelSetting)) panels->EnterPanel(PanelType::PanelSetting);
        Panel<PanelSetting>(PanelType::PanelSetting).ButtonLanguage();
        // Long enough for the panel to finish growing in; at 0.3 seconds it is still under way.
        game.StepSeconds(0.6);
        return Panel<PanelLanguage>(PanelType::PanelLanguage);
    }
    // The panel must have been entered at least once: at() throws for a type that has no entry
    // yet.
    template <class T>
    static T& Panel(PanelType type) {
        return *ManagerPanel::Instance()->panelResourcesDictionary.at(type)->GetComponent<T>();
    }
    // Every label on screen, in the scene and on the open panels.
    static std::vector<Language*> LiveLabels() {
        std::vector<Language*> labels;
        const engine::World& world = engine::World::Get();
        // Both sets of roots are searched, because objects that persist across scenes are not
        // among the scene's own.
        for (const auto* roots : {&world.SceneRoots(), &world.PersistentRoots()})
            for (const auto& root : *roots)
                for (Language* label : root->GetComponentsInChildren<Language>()) labels.push_back(label);
        return labels;
    }
    static LanguageType Stored() { return ManagerData::Instance()->dataLanguage.GetLanguage(); }
    // Returns every ticked index, so comparing with a one-element list fails both when no tick
    // shows and when an old one was left on.
    static std::vector<int> ShownMarks(const PanelLanguage& panel) {
        std::vector<int> shown;
        for (std::size_t i = 0; i < panel.mark.size(); ++i)
            if (panel.mark[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }

    GameHarness game;
};

TEST_F(PanelLanguageTest, DoneReachesEveryLiveLabelAtOnce) {
    PanelLanguage& panel = Open();
    const std::size_t labels = LiveLabels().size();
    // Keeps the loops below from passing on an empty or nearly empty list.
    ASSERT_GE(labels, 7u) << "both panels carry their labels";
    for (Language* label : LiveLabels())
        EXPECT_EQ(label->GetComponent<engine::Text>()->text, label->languageText[ToInt(LanguageType::English)])
            << label->gameObject->Path() << ": the first run is English";

    // SetLanguage counts from 1 while the enum counts from 0, hence the added one. English, for
    // example, is passed as its own number plus 1.
    panel.SetLanguage(ToInt(LanguageType::Hindi) + 1);
    panel.ButtonDone();
    EXPECT_EQ(Stored(), LanguageType::Hindi);
    // No step is made after Done, so the labels must have changed within the call itself.
    for (Language* label : LiveLabels()) {
        const auto* text = label->GetComponent<engine::Text>();
        EXPECT_EQ(text->text, label->languageText[ToInt(LanguageType::Hindi)]) << label->gameObject->Path();
        EXPECT_EQ(text->Language(), engine::TextLanguage::Hindi) << label->gameObject->Path();
    }
    EXPECT_EQ(Panel<PanelSetting>(PanelType::PanelSetting).languageIcon->sprite, "FlagHindi");
    EXPECT_EQ(ManagerPanel::Instance()->OpenCount(), 1u) << "Done closes the language panel only";

    // A label hidden during the change shows the new language when it appears.
    engine::GameObject* mainMenu = Panel<PanelSetting>(PanelType::PanelSetting).buttonMainMenu;
    // This button is switched on only after the change, so its label has to pick up the stored
    // language as it appears, with one step to do so.
    mainMenu->SetActive(true);
    game.Step(1);
    auto* hidden = mainMenu->GetComponentInChildren<Language>();
    EXPECT_EQ(hidden->GetComponent<engine::Text>()->text, hidden->languageText[ToInt(LanguageType::Hindi)]);
}

TEST_F(PanelLanguageTest, ClosingWithoutDoneKeepsTheStoredLanguage) {
    PanelLanguage& panel = Open();
    // The tick moves at once, yet nothing is stored until Done.
    panel.SetLanguage(ToInt(LanguageType::Arabic) + 1);
    EXPECT_EQ(ShownMarks(panel), std::vector<int>{ToInt(LanguageType::Arabic)});
    panel.ButtonExit();
    game.StepSeconds(0.6);
    EXPECT_EQ(Stored(), LanguageType::English);
    for (Language* label : LiveLabels())
        EXPECT_EQ(label->GetComponent<engine::Text>()->text, label->languageText[ToInt(LanguageType::English)]);

    // The return value is not needed: the earlier reference still names the same panel, whose tick
    // must be back on English.
    Open();
    EXPECT_EQ(ShownMarks(panel), std::vector<int>{ToInt(LanguageType::English)}) << "the stored choice is ticked again";
}

TEST_F(PanelLanguageTest, TheStoredLanguageIsFirstInTheListEachTime) {
    ManagerData::Instance()->dataLanguage.SetLanguage(LanguageType::Russian);
    PanelLanguage& panel = Open();
    // Any slot leads to the list, since they share one parent. Slots are indexed by language
    // whatever their place in the list, so moving one to the front leaves languageSlot unchanged.
    engine::GameObject* list = panel.languageSlot[0]->Parent();
    EXPECT_EQ(list->Child(0), panel.languageSlot[ToInt(LanguageType::Russian)]);
    EXPECT_EQ(ShownMarks(panel), std::vector<int>{ToInt(LanguageType::Russian)});

    panel.SetLanguage(ToInt(LanguageType::Polish) + 1);
    panel.ButtonDone();
    game.StepSeconds(0.6);
    // The second opening must put Polish first without losing the slot that was moved before.
    Open();
    EXPECT_EQ(list->Child(0), panel.languageSlot[ToInt(LanguageType::Polish)]);
    EXPECT_EQ(list->ChildCount(), PanelLanguage::kLanguages) << "every language stays in the list";
}

TEST_F(PanelLanguageTest, TheListScrollsOnlyOnceThePanelHasGrownIn) {
    // Entered directly, as Open would step 0.6 seconds and skip the halfway point. Scrolling is
    // still off after 0.3 seconds, on after 0.6, and off again once the panel has closed.
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelLanguage);
    PanelLanguage& panel = Panel<PanelLanguage>(PanelType::PanelLanguage);
    game.StepSeconds(0.3);
    EXPECT_FALSE(panel.scrollRect->IsEnabled());
    game.StepSeconds(0.3);
    EXPECT_TRUE(panel.scrollRect->IsEnabled());
    panel.ButtonExit();
    game.StepSeconds(0.6);
    EXPECT_FALSE(panel.scrollRect->IsEnabled());
}

}  // namespace
