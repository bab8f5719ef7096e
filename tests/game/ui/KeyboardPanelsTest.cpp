/*
 * Plays the panels through the keyboard alone: opening them, pressing their buttons and leaving
 * them, with a look at where the focus ends up. KeyPlayer moves the focus to a named button and
 * presses it, while the harness steps the game so that panels can open, close and pay out. The
 * open panels are read from ManagerPanel, whose single instance the helpers share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/PanelBase.h"
#include "game/platform/DesktopStore.h"
#include "game/types/PanelType.h"
#include "support/GameHarness.h"
#include "support/KeyPlayer.h"

namespace {

using engine::KeyCode;

ManagerPanel& Panels() { return *ManagerPanel::Instance(); }

bool AllClosed(GameHarness& game) {
    return game.RunUntil([] { return Panels().OpenCount() == 0; }, 3.0);
}

// Whether a panel of that kind is among the open ones (the next level's information may follow a won one).
bool IsOpen(PanelType type) {
    // The dictionary gives the object loaded for this kind, and the open list is searched for that
    // same object. A kind that was never loaded can't be open, and empty entries in the list are
    // skipped.
    const auto loaded = Panels().panelResourcesDictionary.find(type);
    if (loaded == Panels().panelResourcesDictionary.end()) return false;
    for (const auto& open : Panels().openedPanelList)
        if (open && open->gameObject == loaded->second.Get()) return true;
    return false;
}

// Every panel, opened over its scene, is left by keys alone: Tab to the button that leaves it, Return.
TEST(KeyboardPanelsTest, EveryPanelIsLeftByKeysAlone) {
    struct Leave {
        PanelType panel;
        std::vector<std::string> buttons;  // pressed in turn
    };
    // Panels that are not left by a ButtonClose. The bonus box takes three presses: one on the
    // box, then ButtonCollect twice.
    const std::vector<Leave> special{
        {PanelType::PanelPass, {"ButtonNext"}},
        {PanelType::PanelFail, {"ButtonMap"}},
        {PanelType::PanelBonusBoxOpen, {"StarBox", "ButtonCollect", "ButtonCollect"}},
    };
    // Walks the enum by number from 0 to PanelRate, so the values must have no gaps, and a kind
    // added after PanelRate would not be visited.
    for (int i = 0; i <= static_cast<int>(PanelType::PanelRate); ++i) {
        const auto type = static_cast<PanelType>(i);
        // It closes itself after a moment: nothing is left to the player.
        if (type == PanelType::PanelLevelTool) continue;
        SCOPED_TRACE(EnumName(type));
        // A new game for each panel, so nothing left open or paid out by one reaches the next.
        GameHarness game;
        KeyPlayer keys(game);
        // Panels that need a level are opened over the Game scene, which is given 4 seconds to get
        // going where the map gets half a second.
        game.OpenScene(PanelNeedsLevel(type) ? SceneName::Game : SceneName::Level);
        game.StepSeconds(PanelNeedsLevel(type) ? 4.0 : 0.5);
        Panels().EnterPanel(type);
        game.StepSeconds(3.0);
        std::vector<std::string> leave{"ButtonClose"};
        for (const Leave& s : special)
            if (s.panel == type) leave = s.buttons;
        for (const std::string& button : leave) {
            ASSERT_TRUE(keys.PressButton(button)) << button << " is never focused";
            // Long enough for an opened box to show its rewards.
            game.StepSeconds(7.0);
        }
        EXPECT_FALSE(IsOpen(type));
    }
}

// The map's own buttons open their panels by keys, and once a panel is closed the focus is back on
// the button that opened it.
TEST(KeyboardPanelsTest, TheMapsButtonsOpenTheirPanelsAndTheFocusComesBackToThem) {
    struct Case {
        const char* opener;
        PanelType panel;
    };
    const Case cases[] = {
        {"UILife", PanelType::PanelLifeShop},         {"UIGold", PanelType::PanelGoldShop},
        {"UIIconDaily", PanelType::PanelDaily},       {"UIMonsterGift", PanelType::PanelMonsterGift},
        {"LevelButton0", PanelType::PanelLevelInfo}, {"ButtonSetting", PanelType::PanelSetting},
    };
    GameHarness game;
    KeyPlayer keys(game);
    game.OpenScene(SceneName::Level);
    game.StepSeconds(1.0);
    // All cases run in one game, so each must leave every panel closed before the next opener can
    // be reached.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        ASSERT_TRUE(keys.PressButton(c.opener));
        ASSERT_TRUE(game.RunUntil([&c] { return Panels().IsTop(c.panel); }, 2.0));
        game.StepSeconds(0.6);
        ASSERT_TRUE(keys.PressButton("ButtonClose"));
        ASSERT_TRUE(AllClosed(game));
        // The focus is looked at a little after the panel's move time, not at the moment the count
        // of open panels reaches 0.
        game.StepSeconds(PanelBase::kMoveTime + 0.1);
        EXPECT_EQ(KeyPlayer::Focused(), c.opener);
    }
}

TEST(KeyboardPanelsTest, AGoldPackIsBoughtAndCollectedByKeysAlone) {
    GameHarness game;
    KeyPlayer keys(game);
    // Set on the store itself and not on this game, so it is turned off again at the end for the
    // tests that follow.
    DesktopStore::SetApproving(true);
    game.OpenScene(SceneName::Level);
    game.StepSeconds(1.0);
    const int before = ManagerData::Instance()->dataGold.GetGoldValue();
    ASSERT_TRUE(keys.PressButton("UIGold"));
    game.StepSeconds(0.6);
    ASSERT_TRUE(keys.PressButton("ButtonBuy", "Gold1"));
    // The wait is the store's own approval delay plus a second, so it follows if the delay is
    // changed.
    ASSERT_TRUE(game.RunUntil([] { return Panels().IsTop(PanelType::PanelBonus); }, DesktopStore::kApprovalDelay + 1.0));
    game.StepSeconds(0.6);
    ASSERT_TRUE(keys.PressButton("ButtonCollect"));
    game.StepSeconds(1.0);
    // The pack's 150 gold is checked only once the bonus panel has been collected.
    EXPECT_EQ(ManagerData::Instance()->dataGold.GetGoldValue(), before + 150);
    DesktopStore::SetApproving(false);
}

TEST(KeyboardPanelsTest, EscapeOpensTheSettingsWhoseSwitchesTheKeysTurn) {
    GameHarness game;
    KeyPlayer keys(game);
    game.OpenScene(SceneName::Main);
    game.StepSeconds(1.0);
    ManagerAudio& audio = *ManagerAudio::Instance();
    const float sound = audio.GetSoundVolume();
    keys.Press({KeyCode::Escape});
    ASSERT_TRUE(game.RunUntil([] { return Panels().IsTop(PanelType::PanelSetting); }, 1.0));
    game.StepSeconds(0.6);
    ASSERT_TRUE(keys.PressButton("ButtonSound"));
    EXPECT_NE(audio.GetSoundVolume(), sound);
    // No Tab in between: the focus is still on the sound button, so Space turns the same switch
    // back and the volume returns to its first value.
    keys.Press({KeyCode::Space});
    EXPECT_EQ(audio.GetSoundVolume(), sound) << "Space presses like Return";
    keys.Press({KeyCode::Escape});
    EXPECT_TRUE(AllClosed(game));
}

}  // namespace
