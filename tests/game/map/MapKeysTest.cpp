/*
 * Drives the level map from the keyboard and checks where the map scrolls and which level button
 * holds the focus. Levels are unlocked first, then the map is opened and input awaited; after that
 * each paging key is followed by enough time for its glide to end. Scroll distance grows upward
 * from the bottom of the map, so paging down lowers it.
 */
#include "game/map/MapKeys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/map/LevelButton.h"
#include "game/map/UIMap.h"
#include "support/GameHarness.h"
#include "support/KeyPlayer.h"

namespace {

using engine::KeyCode;

class MapKeysTest : public ::testing::Test {
protected:
    GameHarness game;
    KeyPlayer keys{game};

    static UIMap& Map() { return *UIMap::Current(); }
    // The level of the button the shown focus sits on; 0 when it is on no level button.
    static int FocusedLevel() {
        // Nothing focused and a focus on something other than a level button both give 0, so a
        // caller cannot tell them apart.
        const engine::GameObject* at = KeyPlayer::FocusedObject();
        const LevelButton* button = at ? at->GetComponent<LevelButton>() : nullptr;
        return button ? button->levelIndex : 0;
    }
    // Level 1 needs no unlocking, so the loop starts at 2. Keys would be lost while the map still
    // blocks input, hence the wait for both.
    void OpenMapWithLevelsOpenTo(int last) {
        for (int level = 2; level <= last; ++level) ManagerData::Instance()->dataLevel.SetLevelUnlock(level, true);
        game.OpenScene(SceneName::Level);
        ASSERT_TRUE(game.RunUntil([] { return UIMap::Current() && engine::EventSystem::InputEnabled(); }, 5.0));
    }
    void PressAndGlide(KeyCode key) {
        keys.Press({key});
        // The extra 0.1 s lets the glide finish; the exact distance checks would fail in
        // mid-glide.
        game.StepSeconds(MapKeys::kGlideTime + 0.1);
    }
};

TEST_F(MapKeysTest, PageUpAndDownGlideAScreenAndHomeComesBackWithTheFocusFollowing) {
    OpenMapWithLevelsOpenTo(60);
    const float start = Map().ScrollDistance();
    const float page = Map().scrollView->GetComponent<engine::RectTransform>()->Size().y * MapKeys::kPageShare;
    PressAndGlide(KeyCode::PageDown);
    EXPECT_FLOAT_EQ(Map().ScrollDistance(), start - page);
    const int below = FocusedLevel();
    EXPECT_GT(below, 0) << "the focus follows to a level in sight";
    EXPECT_LT(below, 60);
    PressAndGlide(KeyCode::PageUp);
    // One page down and two up end one page above the start.
    PressAndGlide(KeyCode::PageUp);
    EXPECT_FLOAT_EQ(Map().ScrollDistance(), start + page);
    EXPECT_EQ(FocusedLevel(), 0) << "no open level up there: no ring on a button out of sight";
    PressAndGlide(KeyCode::Home);
    EXPECT_FLOAT_EQ(Map().ScrollDistance(), start);
    EXPECT_EQ(FocusedLevel(), Map().openedMaxLevel);
    for (int i = 0; i < 40; ++i) PressAndGlide(KeyCode::PageDown);
    EXPECT_EQ(Map().ScrollDistance(), 0.f) << "the map stops at its bottom";
}

TEST_F(MapKeysTest, TheMapScrolledToLevel50OpensItByKeys) {
    OpenMapWithLevelsOpenTo(60);
    PressAndGlide(KeyCode::Home);
    // Page down until level 50 is in sight, then the arrow that points at it, as a player looks.
    for (int presses = 0; FocusedLevel() != 50; ++presses) {
        ASSERT_LT(presses, 30) << "level 50 never took the focus";
        const LevelButton* target = Map().FindButton(50);
        const engine::GameObject* at = KeyPlayer::FocusedObject();
        // Page on while the focus is above level 57, level 50 has no button on the map, or nothing
        // is focused; otherwise steer by arrows.
        if (FocusedLevel() > 57 || !target || !at) {
            PressAndGlide(KeyCode::PageDown);
            continue;
        }
        const glm::vec2 to = glm::vec2(target->transform().GetPosition() - at->transform.GetPosition());
        // Take the axis with the larger offset: an offset of (30, -120) presses Down, one of (-90,
        // 40) presses Left.
        keys.Press({std::abs(to.x) > std::abs(to.y) ? (to.x > 0 ? KeyCode::Right : KeyCode::Left)
                                                    : (to.y > 0 ? KeyCode::Up : KeyCode::Down)});
    }
    keys.Press({KeyCode::Return});
    ASSERT_TRUE(game.RunUntil([] { return ManagerPanel::Instance()->IsTop(PanelType::PanelLevelInfo); }, 3.0));
    EXPECT_EQ(ManagerData::Instance()->dataLevel.currentLevelIndex, 50);
}

}  // namespace
