/*
 * Plays a single tap on a two-cell level whose goal cannot be met, then checks the session's
 * state, the panel on top and the lives left. The cases vary the gold held, the offers the session
 * may accept and whether lives are unlimited. All three are set between opening the session and
 * the tap, because that tap settles the outcome.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/SimSession.h"
#include "engine/services/Resources.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/map/PanelFail.h"
#include "game/match/MatchController.h"
#include "game/match/UIMove.h"
#include "support/ScratchDir.h"

namespace {

struct OfferCase {
    const char* name;
    int offers;
    int gold;
    bool unlimitedLives;
    SimSession::State state;
    bool failed;  // the failure panel is open
    // Lives after the tap, from a start of 5: failing costs one, so 4, unless lives are unlimited.
    int lives;
};

class SimOfferTest : public ::testing::TestWithParam<OfferCase> {
protected:
    ScratchDir scratch_{"meadowpop-simoffer"};
};

// One move and a goal out of reach: the first tap runs out of moves.
TEST_P(SimOfferTest, AnOfferNotBoughtIsDeclinedAndTheLevelFailsAsForAPlayer) {
    const OfferCase& c = GetParam();
    engine::Resources::SetContentDir(MEADOWPOP_CONTENT_DIR);
    engine::Resources::SetAssetDir(MEADOWPOP_ASSET_DIR);
    const std::string file = (scratch_.Path() / "Level090.xml").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the session opens it.
    std::ofstream(file) << "<LevelData><Move>1</Move><NormalItemColor>1</NormalItemColor><ResetItem>1*0</ResetItem>"
                           "<Goal>1*1*5000</Goal><MapSize>1,2</MapSize><Map>1*0-1*1,1*0-1*1</Map></LevelData>";
    SimSession::Options options;
    options.levelFile = file;
    std::string error;
    std::unique_ptr<SimSession> session = SimSession::Open(options, error);
    ASSERT_TRUE(session) << error;
    // A reference, so the check after the tap reads the current count.
    DataLife& lives = ManagerData::Instance()->dataLife;
    ASSERT_EQ(lives.GetLifeValue(), 5);
    if (c.unlimitedLives) lives.SetUlimitedTimer(3600);
    session->SetGold(c.gold);
    session->AcceptOffers(c.offers);

    EXPECT_EQ(session->Tap(0, 0), SimSession::TapResult::Done);
    EXPECT_EQ(session->CurrentState(), c.state);
    PanelBase* top = ManagerPanel::Instance()->TopPanel();
    // With no panel open, or one of another type, this is false.
    EXPECT_EQ(top && dynamic_cast<PanelFail*>(top), c.failed);
    EXPECT_EQ(lives.GetLifeValue(), c.lives);
}

// GoldShort may accept one offer but has 0 gold, so it ends just as NoneAsked does.
INSTANTIATE_TEST_SUITE_P(
    Offers, SimOfferTest,
    ::testing::Values(OfferCase{"NoneAsked", 0, 1000, false, SimSession::State::OutOfMoves, true, 4},
                      OfferCase{"NoneAskedWithUnlimitedLives", 0, 1000, true, SimSession::State::OutOfMoves, true, 5},
                      OfferCase{"GoldShort", 1, 0, false, SimSession::State::OutOfMoves, true, 4},
                      OfferCase{"Bought", 1, 1000, false, SimSession::State::Playing, false, 5}),
    [](const ::testing::TestParamInfo<OfferCase>& param) { return param.param.name; });

}  // namespace
