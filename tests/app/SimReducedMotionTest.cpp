#include <gtest/gtest.h>

#include <string>

#include "engine/services/Prefs.h"
#include "support/BinaryRun.h"
#include "support/ScratchDir.h"

namespace {

// Reduced motion shortens and stills what only decorates: the same levels, played by the bot from
// the same seed, give the same lines with it as without it.
TEST(SimReducedMotionTest, ALevelPlaysTheSameWithMotionReduced) {
    ScratchDir scratch{"meadowpop-motiontest"};
    const std::string dir = scratch.Path().string();
    const std::string full = dir + "/full", reduced = dir + "/reduced";
    ASSERT_TRUE(engine::Prefs::Open(reduced));
    engine::Prefs::SetInt("ReduceMotion", 1);
    engine::Prefs::Close();

    // A tutorial, bubbles and flowers, jelly and fish, two-by-two pieces, ice creams.
    for (const char* level : {"001", "010", "047", "120", "200", "300"}) {
        const std::string play = std::string("sim --bot --level-file ") + MEADOWPOP_SOURCE_DIR + "/content/Map/Level" +
                                 level + ".xml --data-dir ";
        const BinaryRun moving = BinaryRun::Of(play + full, dir);
        const BinaryRun still = BinaryRun::Of(play + reduced, dir);
        ASSERT_EQ(moving.exitCode, 0) << level << ": " << (moving.err.empty() ? "" : moving.err[0]);
        ASSERT_EQ(still.exitCode, 0) << level << ": " << (still.err.empty() ? "" : still.err[0]);
        EXPECT_GT(moving.out.size(), 1u) << level;
        EXPECT_EQ(still.out, moving.out) << "level " << level;
    }
    ASSERT_TRUE(engine::Prefs::Open(reduced));
    EXPECT_EQ(engine::Prefs::GetInt("ReduceMotion"), 1) << "the plays read the setting and left it";
    engine::Prefs::Close();
}

}  // namespace
