/*
 * Checks, for each panel kind listed at the end, that a notice shown over the open panel leaves
 * its close button uncovered. The test enters the panel in the Level scene, gives it a second of
 * game time, shows the notice and then compares world rectangles. Both the scene roots and the
 * persistent roots are searched, so the button is found whichever of them holds the panel.
 */
#include "game/ui/UINotice.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/types/EnumNames.h"
#include "game/types/PanelType.h"
#include "game/types/SceneName.h"
#include "support/GameHarness.h"

namespace {

struct WorldRect {
    glm::vec2 min, max;
};

// Half the scaled size is laid to each side of the position, so 200 x 100 at scale 0.5 around (0,
// 0) runs from (-50, -25) to (50, 25). The object must have a RectTransform.
WorldRect RectOf(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const glm::vec2 centre(object.transform.GetPosition());
    const glm::vec2 half = rect->Size() * glm::vec2(object.transform.GetLossyScale()) * 0.5f;
    return {centre - half, centre + half};
}

// The comparisons are strict: x ranges 0 to 10 and 10 to 20 only touch and do not overlap.
bool Overlap(const WorldRect& a, const WorldRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class UINoticeTest : public testing::TestWithParam<PanelType> {};

TEST_P(UINoticeTest, ANoticeLeavesThePanelsCloseButtonInSight) {
    GameHarness game;
    ManagerData::Instance()->dataLanguage.SetLanguage(LanguageType::Japanese);
    game.OpenScene(SceneName::Level);
    game.Step(2);
    ManagerPanel::Instance()->EnterPanel(GetParam());
    game.StepSeconds(1.0);
    UINotice::Show("UITestNotice", "Purchases are not available in this version", 3.f);
    game.Step(2);
    const engine::GameObject* card = engine::GameObject::Find("/UITestNotice/Card");
    ASSERT_NE(card, nullptr);
    int closeButtons = 0;
    const engine::World& world = engine::World::Get();
    for (const auto* roots : {&world.SceneRoots(), &world.PersistentRoots()})
        for (const auto& root : *roots)
            for (const engine::Button* button : root->GetComponentsInChildren<engine::Button>(false)) {
                if (button->gameObject->name != "ButtonClose") continue;
                ++closeButtons;
                EXPECT_FALSE(Overlap(RectOf(*card), RectOf(*button->gameObject)))
                    << "the notice hides the close button";
            }
    // With no button found, the loop would compare nothing and the test would pass.
    EXPECT_GT(closeButtons, 0);
}

INSTANTIATE_TEST_SUITE_P(Panels, UINoticeTest,
                         testing::Values(PanelType::PanelGoldShop, PanelType::PanelLifeShop, PanelType::PanelSetting,
                                         PanelType::PanelBonusBox, PanelType::PanelDaily, PanelType::PanelPiggyBank,
                                         PanelType::PanelLanguage, PanelType::PanelVideo),
                         [](const testing::TestParamInfo<PanelType>& param) {
                             return std::string(EnumName(param.param));
                         });

}  // namespace
