#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Motion.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ControllerKeys.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/match/BoardFocus.h"
#include "game/match/MatchController.h"
#include "support/BoardTest.h"
#include "support/KeyPlayer.h"
#include "support/SpacedLevel.h"

namespace {

using Button = engine::ControllerKeys::Button;

// A game controller in the player's hands, read as the window reads one: each press holds its
// button for the frames given and lets go in the next.
class Pad {
public:
    explicit Pad(GameHarness& game) : game_(game) {}

    void Press(Button button, int frames = 1) {
        keys_.SetButton(button, true);
        for (int i = 0; i < frames; ++i) Frame();
        keys_.SetButton(button, false);
        Frame();
    }

private:
    void Frame() {
        keys_.Update(now_);
        game_.Step(1);
        now_ += GameHarness::kFrame;
    }

    GameHarness& game_;
    engine::ControllerKeys keys_;
    double now_ = 0.0;
};

class ControllerPlayTest : public BoardTest {
protected:
    static BoardFocus& Board() { return *engine::GameObject::Find("/GameScene")->GetComponent<BoardFocus>(); }

    MatchController& Open() {
        game.WriteLevel(1, SpacedLevel(
                               {
                                   "1 1 2 3 4 3 4",
                                   "2 3 4 1 2 4 1",
                                   "3 4 1 2 3 2 2",
                               },
                               "1*1*30", "1,2,3,4"));
        ManagerData::Instance()->dataLevel.currentLevelIndex = 1;
        game.OpenScene(SceneName::Game);
        game.Step(1);
        EXPECT_TRUE(game.RunUntilIdle());
        return Controller();
    }
};

// Taken up in the middle of a level that was played by touch, the controller moves the ring as the
// arrows do (and on, while a direction is held), A plays the cell in focus, and Back opens the
// settings, where the d-pad and A switch motion off and B closes them again.
TEST_F(ControllerPlayTest, AControllerTakenUpMidLevelMovesTheRingPlaysAndSetsTheSettings) {
    MatchController& level = Open();
    const int before = level.rules->Moves();
    game.TapCell(2, 6);
    ASSERT_TRUE(game.RunUntilIdle());
    const int moves = level.rules->Moves();
    ASSERT_EQ(moves, before - 1) << "a move played by touch first";

    Pad pad(game);
    pad.Press(Button::Down);
    const glm::ivec2 shown = Board().Cell();
    ASSERT_EQ(KeyPlayer::Focused(), "GameScene") << "the first press shows the ring on the board";
    ASSERT_EQ(shown.y, 3) << "the middle column";
    pad.Press(Button::Left);
    EXPECT_EQ(Board().Cell(), shown + glm::ivec2(0, -1));
    // Three quarters of a second: the press, then three more as it goes on.
    pad.Press(Button::Right, 45);
    EXPECT_EQ(Board().Cell(), shown + glm::ivec2(0, 3)) << "held, the ring goes on to the edge";
    pad.Press(Button::Left, 60);
    pad.Press(Button::Up, 60);
    ASSERT_EQ(Board().Cell(), glm::ivec2(0, 0));

    pad.Press(Button::A);
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(level.rules->Moves(), moves - 1) << "the pair in focus was played";

    pad.Press(Button::Back);
    ASSERT_TRUE(game.RunUntil([] { return ManagerPanel::Instance()->IsTop(PanelType::PanelSetting); }, 3.0));
    game.StepSeconds(0.6);
    for (int presses = 0; KeyPlayer::Focused() != "ButtonReduceMotion"; ++presses) {
        ASSERT_LT(presses, 10) << "the d-pad never reached the motion switch";
        pad.Press(Button::Down);
    }
    pad.Press(Button::A);
    EXPECT_TRUE(engine::Motion::Reduced());
    pad.Press(Button::B);
    EXPECT_TRUE(game.RunUntil([] { return ManagerPanel::Instance()->OpenCount() == 0; }, 3.0));
}

}  // namespace
