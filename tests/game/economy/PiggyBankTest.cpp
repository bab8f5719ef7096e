/*
 * Checks the piggy bank's map icon and its panel against the gold amount kept in dataGold. Both
 * tests unlock level 7 in the stored data and then open the Level scene again, and only that
 * second scene is used for the table rows. Each row moves the stored content to its value and
 * compares the widgets that should follow it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/economy/PanelPiggyBank.h"
#include "game/economy/UIIconPiggyBank.h"
#include "game/frame/ManagerPanel.h"
#include "support/GameHarness.h"

namespace {

DataGold& Gold() { return ManagerData::Instance()->dataGold; }

// Gives null when no object lies at the path, so the first test can assert on it before anything
// is dereferenced.
UIIconPiggyBank* MapIcon() {
    engine::GameObject* icon = engine::GameObject::Find("/LevelScene/Canvas/UIIconPiggyBank");
    return icon ? icon->GetComponent<UIIconPiggyBank>() : nullptr;
}

TEST(PiggyBankTest, TheMapIconAppearsWithLevelSevenAndFillsUpToFull) {
    GameHarness game;
    game.OpenScene(SceneName::Level);
    game.Step(2);
    ASSERT_NE(MapIcon(), nullptr);
    EXPECT_FALSE(MapIcon()->slot->ActiveSelf());

    ManagerData::Instance()->dataLevel.SetLevelUnlock(7, true);
    game.OpenScene(SceneName::Level);
    game.Step(2);
    // Looked up after the scene was reopened, so the reference belongs to the icon now on screen.
    UIIconPiggyBank& icon = *MapIcon();
    EXPECT_TRUE(icon.slot->ActiveSelf());
    struct Step {
        int content;
        bool full;
        float fill;
    };
    // The filled rows lie on one line, 0.08 + 0.0012 per gold: 150 gives 0.26, 300 gives 0.44 and
    // 600 gives 0.8. Empty is the exception, 0 instead of 0.08.
    for (const Step& step :
         std::vector<Step>{{0, false, 0.f}, {150, false, 0.26f}, {300, false, 0.44f}, {600, true, 0.8f}}) {
        SCOPED_TRACE(step.content);
        // The call takes a change, not a total, so going from 150 to 300 passes 150. No frame runs
        // before the checks: the icon has to update within the call.
        Gold().ChangePiggyBankGoldValue(step.content - Gold().GetPiggyBankGoldValue());
        EXPECT_EQ(icon.goldCountText->gameObject->ActiveSelf(), !step.full);
        if (!step.full) {
            EXPECT_EQ(icon.goldCountText->text, std::to_string(step.content));
        }
        EXPECT_EQ(icon.fullTip->ActiveSelf(), step.full);
        EXPECT_EQ(icon.icon->ActiveSelf(), !step.full);
        EXPECT_EQ(icon.ani->ActiveSelf(), step.full);
        EXPECT_FLOAT_EQ(icon.coins->fillAmount, step.fill);
    }
}

TEST(PiggyBankTest, ThePanelShowsTheTextItsOpenerChoseAndTheContent) {
    GameHarness game;
    game.OpenScene(SceneName::Level);
    game.Step(2);
    ManagerData::Instance()->dataLevel.SetLevelUnlock(7, true);
    game.OpenScene(SceneName::Level);
    game.Step(2);
    struct Case {
        int content;
        int shown;
        bool full;
        bool buyable;
    };
    for (const Case& c : std::vector<Case>{{120, 0, false, false}, {450, 1, false, true}, {600, 2, true, true}}) {
        SCOPED_TRACE(c.content);
        Gold().ChangePiggyBankGoldValue(c.content - Gold().GetPiggyBankGoldValue());
        // Text 0 is reached by a real tap on the map icon, the other two by naming the text to
        // Open.
        if (c.shown == 0) game.TapObject(*MapIcon()->slot);
        else PanelPiggyBank::Open(c.shown);
        game.Step(2);
        ASSERT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelPiggyBank));
        auto& panel = *ManagerPanel::Instance()->TopPanel()->GetComponent<PanelPiggyBank>();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(panel.textGo[i]->ActiveSelf(), i == c.shown) << i;
        EXPECT_EQ(panel.goldCountText->text, std::to_string(c.content));
        EXPECT_EQ(panel.fullText->ActiveSelf(), c.full);
        EXPECT_EQ(panel.buttonImage->sprite, panel.buttonSprite[c.buyable ? 1 : 0]);
        ManagerPanel::Instance()->ExitPanel();
        game.StepSeconds(0.6);
    }
}

}  // namespace
