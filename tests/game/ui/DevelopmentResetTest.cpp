/*
 * Checks that the player's progress is erased only by Control+Shift+D pressed twice within the
 * time allowed. The fixture gives the player gold and an unlocked level, so that an erasure can be
 * seen, and feeds the keys in through Input. The first chord puts up a notice, which the tests
 * find by its object name. A second one in time erases, and a late one counts as a first one
 * again.
 */
#include "game/ui/DevelopmentReset.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/services/HostConsole.h"
#include "engine/services/Prefs.h"
#include "game/data/ManagerData.h"
#include "game/types/SceneName.h"
#include "support/GameHarness.h"

namespace {
using engine::Input;
using engine::KeyCode;

class DevelopmentResetTest : public testing::Test {
protected:
    DevelopmentResetTest() {
        game.OpenScene(SceneName::Level);
        DevelopmentReset::Create();
        game.Step(2);
        data().dataGold.ChangeGoldValue(500);
        data().dataLevel.SetLevelUnlock(7, true);
    }
    static ManagerData& data() { return *ManagerData::Instance(); }
    // Both things given in the constructor must be gone: the gold back to 0 and level 7 locked.
    static bool Erased() { return data().dataGold.GetGoldValue() == 0 && !data().dataLevel.GetLevelUnlock(7); }
    static bool Asking() { return engine::GameObject::Find(std::string("/") + DevelopmentReset::kNoticeName); }

    // One frame with `keys` held and D pressed, then all let go.
    void Press(std::initializer_list<KeyCode> keys) {
        // Press and release each get an input frame and a step of their own, so a repeated call is
        // seen as a new press and not as keys still held.
        Input::BeginFrame();
        for (KeyCode key : keys) Input::SetKey(key, true);
        game.Step();
        Input::BeginFrame();
        for (KeyCode key : keys) Input::SetKey(key, false);
        game.Step();
    }

    GameHarness game;
};

TEST_F(DevelopmentResetTest, APlainOrHalfModifiedDNeverErases) {
    // Done twice, because even the full chord erases nothing the first time.
    for (int i = 0; i < 2; ++i) {
        Press({KeyCode::D});
        Press({KeyCode::Control, KeyCode::D});
        Press({KeyCode::Shift, KeyCode::D});
    }
    EXPECT_FALSE(Erased());
    EXPECT_FALSE(Asking());
}

TEST_F(DevelopmentResetTest, TheChordAsksFirstAndASecondOneInTimeErasesAndStartsAfresh) {
    Press({KeyCode::Control, KeyCode::Shift, KeyCode::D});
    EXPECT_FALSE(Erased()) << "one press only asks";
    EXPECT_TRUE(Asking());
    game.StepSeconds(DevelopmentReset::kConfirmSeconds - 1.0);
    Press({KeyCode::Control, KeyCode::Shift, KeyCode::D});
    ASSERT_TRUE(Erased());
    // Erasing ends in the state of a first start, not in empty data: level 1 is open, there are
    // five lives, and the data is marked as initialized.
    EXPECT_TRUE(data().dataLevel.GetLevelUnlock(1));
    EXPECT_EQ(data().dataLife.GetLifeValue(), 5);
    EXPECT_EQ(engine::Prefs::GetInt("DataInitialized"), 1);
}

TEST_F(DevelopmentResetTest, ASecondChordTooLateOnlyAsksAgain) {
    Press({KeyCode::Control, KeyCode::Shift, KeyCode::D});
    game.StepSeconds(DevelopmentReset::kConfirmSeconds + 0.5);
    Press({KeyCode::Control, KeyCode::Shift, KeyCode::D});
    EXPECT_FALSE(Erased());
    EXPECT_TRUE(Asking());
}

TEST_F(DevelopmentResetTest, NothingTypedIntoTheOpenConsoleErases) {
    engine::HostConsole::Create();
    game.Step();
    // Opens the console, which must then keep the keys to itself, so not even the notice appears.
    Press({KeyCode::Backquote});
    for (int i = 0; i < 2; ++i) Press({KeyCode::Control, KeyCode::Shift, KeyCode::D});
    EXPECT_FALSE(Erased());
    EXPECT_FALSE(Asking());
}

}  // namespace
