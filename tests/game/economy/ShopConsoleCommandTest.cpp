/*
 * Runs the piggy subcommand of the shop console command through the host console, then checks the
 * gold in the piggy bank and whether the command reported bad arguments.
 */
#include <gtest/gtest.h>

#include "engine/services/HostConsole.h"
#include "engine/services/LogCapture.h"
#include "game/data/ManagerData.h"
#include "support/GameHarness.h"

namespace {

// Typed numbers at the ends of an int are held within the bank before any arithmetic on them.
TEST(ShopConsoleCommandTest, PiggyPutsTheAmountHeldWithinTheBank) {
    GameHarness harness;
    const DataGold& gold = ManagerData::Instance()->dataGold;
    struct Case {
        const char* line;
        int piggy;  // afterwards
        bool refused;
    };
    // The cases share one harness, so each starts from the amount the one before left. That shows
    // the command sets the amount and does not add to it: -1 typed at 600 gives 0, not 599. The
    // last number does not fit an int, so it is refused and the bank stays at 0.
    for (const Case& c : {Case{"shop piggy 420", 420, false},
                          Case{"shop piggy 2147483647", DataGold::piggyBankGoldMaxValue, false},
                          Case{"shop piggy -2147483648", 0, false}, Case{"shop piggy 2147483647", 600, false},
                          Case{"shop piggy -1", 0, false}, Case{"shop piggy 99999999999", 0, true}}) {
        SCOPED_TRACE(c.line);
        const engine::LogCapture log;
        engine::HostConsole::Run(c.line);
        EXPECT_EQ(gold.GetPiggyBankGoldValue(), c.piggy);
        EXPECT_EQ(log.Contains("bad arguments for shop"), c.refused) << log.Text();
    }
}

}  // namespace
