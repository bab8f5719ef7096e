#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/PanelBase.h"
#include "game/match/MatchController.h"
#include "game/scenes/SceneLauncherBase.h"
#include "support/GameHarness.h"
#include "support/ScopedTemplate.h"

namespace {

// Shared by the free builder function and the tests; it outlives a test, so the fixture
// constructor must zero it.
int instantiated = 0;

// PanelBase goes on last, once the Image and the PanelSlot child exist. Nothing here assigns its
// mask, which MaskAlpha later reads, so the panel has to obtain it by itself.
void BuildTestPanel(engine::GameObject& root) {
    ++instantiated;
    root.AddComponent<engine::RectTransform>()->Stretch();
    root.AddComponent<engine::Image>()->sprite = "Pixel";
    engine::GameObject* slot = engine::GameObject::Create("PanelSlot", &root);
    slot->AddComponent<engine::RectTransform>();
    root.AddComponent<PanelBase>();
}

class ManagerPanelTest : public ::testing::Test {
protected:
    ManagerPanelTest() {
        for (PanelType type :
             {PanelType::PanelGoldShop, PanelType::PanelLifeShop, PanelType::PanelToolShop, PanelType::PanelSetting})
            stand_ins.push_back(
                std::make_unique<ScopedTemplate>("Prefab/Panel/" + std::string(EnumName(type)), BuildTestPanel));
        instantiated = 0;
    }
    GameHarness game;
    // Declared after game and therefore destroyed before it, so the templates are released while
    // the harness still exists.
    std::vector<std::unique_ptr<ScopedTemplate>> stand_ins;

    ManagerPanel& Panels() { return *ManagerPanel::Instance(); }
    // Looks the panel up by type rather than through the stack, so covered panels can be read as
    // well; the panel must have been entered before.
    static float MaskAlpha(PanelType type) {
        return ManagerPanel::Instance()->panelResourcesDictionary.at(type)->GetComponent<PanelBase>()->mask->color.a;
    }
    // Holds the key for one frame and releases it for another, so that a second call counts as a
    // new press.
    void PressBack() {
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        game.Step(1);
        engine::Input::SetKey(engine::KeyCode::Escape, false);
        game.Step(1);
    }
};

TEST_F(ManagerPanelTest, CoveredPanelsDimOutAndTheOneBeneathComesBackWhenTheTopCloses) {
    game.OpenScene(SceneName::Level);
    game.Step(1);
    Panels().EnterPanel(PanelType::PanelGoldShop);
    Panels().EnterPanel(PanelType::PanelLifeShop);
    Panels().EnterPanel(PanelType::PanelToolShop);
    game.StepSeconds(0.6);
    EXPECT_EQ(MaskAlpha(PanelType::PanelGoldShop), 0.f);
    EXPECT_EQ(MaskAlpha(PanelType::PanelLifeShop), 0.f);
    EXPECT_FLOAT_EQ(MaskAlpha(PanelType::PanelToolShop), 0.7f);
    Panels().ExitPanel();
    game.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(MaskAlpha(PanelType::PanelLifeShop), 0.7f);
    EXPECT_FALSE(Panels().panelResourcesDictionary.at(PanelType::PanelToolShop)->ActiveSelf())
        << "a closed panel switches itself off when its closing animation ends";
    EXPECT_EQ(Panels().OpenCount(), 2u);
}

TEST_F(ManagerPanelTest, BoardTouchComesBackOnlyWhenTheLastPanelCloses) {
    game.OpenScene(SceneName::Game);
    MatchController* board = nullptr;
    // Waits until the board accepts touches. Without this the check after the first EnterPanel
    // could pass simply because the level was still starting.
    ASSERT_TRUE(game.RunUntil([&board] {
        board = SceneLauncherBase::LevelInPlay();
        return board && board->isTouchEffective;
    }));
    Panels().EnterPanel(PanelType::PanelGoldShop);
    EXPECT_FALSE(board->isTouchEffective);
    Panels().EnterPanel(PanelType::PanelLifeShop);
    Panels().ExitPanel();
    EXPECT_FALSE(board->isTouchEffective);
    Panels().ExitPanel();
    EXPECT_TRUE(board->isTouchEffective);
    // Two panels were entered and two closed, so this third exit meets an empty stack.
    Panels().ExitPanel();
    EXPECT_EQ(Panels().OpenCount(), 0u) << "closing with nothing open changes nothing";
}

TEST_F(ManagerPanelTest, APanelLoadsOncePerSceneAndAfreshAfterASceneChange) {
    game.OpenScene(SceneName::Level);
    game.Step(1);
    Panels().EnterPanel(PanelType::PanelGoldShop);
    Panels().ExitPanel();
    // 0.2 s falls inside the closing animation, which the first test shows finished by 0.6 s. The
    // later 0.6 s wait then gives the earlier close time to run out.
    game.StepSeconds(0.2);
    Panels().EnterPanel(PanelType::PanelGoldShop);
    EXPECT_EQ(instantiated, 1);
    game.StepSeconds(0.6);
    EXPECT_TRUE(Panels().panelResourcesDictionary.at(PanelType::PanelGoldShop)->ActiveSelf())
        << "reopened while still closing: the old close must not switch it off";
    ManagerScene::Instance()->LoadScene(SceneName::Main);
    // By now the old scene has gone and its panel with it, so the next enter has to build again
    // and the counter goes from 1 to 2.
    game.StepSeconds(1.2);
    EXPECT_EQ(Panels().OpenCount(), 0u);
    Panels().EnterPanel(PanelType::PanelGoldShop);
    EXPECT_EQ(instantiated, 2);
}

TEST_F(ManagerPanelTest, BackKeyOpensAndClosesTheSettingsPanelOnly) {
    game.OpenScene(SceneName::Main);
    game.Step(1);
    PressBack();
    ASSERT_EQ(Panels().OpenCount(), 1u);
    EXPECT_TRUE(Panels().IsTop(PanelType::PanelSetting));
    PressBack();
    EXPECT_EQ(Panels().OpenCount(), 0u);
    Panels().EnterPanel(PanelType::PanelGoldShop);
    PressBack();
    EXPECT_EQ(Panels().OpenCount(), 1u) << "another panel on top: the back key is ignored";
    EXPECT_TRUE(Panels().IsTop(PanelType::PanelGoldShop));
}

}  // namespace
