/*
 * Checks the per-tool counts and unlock flags, which are stored under keys ending in the tool's
 * number. Both kinds of change are announced through the same event, so a subscriber cannot tell
 * from the event alone which of them happened.
 */
#include "game/data/DataTool.h"

#include <gtest/gtest.h>

#include "engine/services/Prefs.h"
#include "support/GameHarness.h"

namespace {

class DataToolTest : public testing::Test {
protected:
    GameHarness harness;
    DataTool tool;
};

TEST_F(DataToolTest, CountChangesStayWithinBoundsAndTouchOnlyTheirTool) {
    struct Case {
        int toolIndex, stored, change, expected;
    };
    // Counts stay between 0 and 99: 0 + 200 is cut to 99, 98 + 1 just reaches it, and 3 - 5 stops
    // at 0.
    const Case cases[] = {{1, 0, 200, 99}, {7, 98, 1, 99}, {4, 3, -5, 0}, {2, 10, -3, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.toolIndex << " " << c.stored << " change " << c.change);
        engine::Prefs::SetInt("ToolValue" + std::to_string(c.toolIndex), c.stored);
        // No case changes tool 5, so its 42 must survive each pass.
        engine::Prefs::SetInt("ToolValue5", 42);
        int raised = 0;
        tool.OnChangeTool.Subscribe([&] { ++raised; });
        tool.ChangeToolValue(c.toolIndex, c.change);
        tool.OnChangeTool.Clear();
        EXPECT_EQ(tool.GetToolCount(c.toolIndex), c.expected);
        EXPECT_EQ(tool.GetToolCount(5), 42);
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(DataToolTest, UnlockFlagIsStoredAsOneOrZeroAndAnnounced) {
    int raised = 0;
    tool.OnChangeTool.Subscribe([&] { ++raised; });

    tool.SetToolUnlock(6, true);
    EXPECT_TRUE(tool.GetToolUnlock(6));
    EXPECT_FALSE(tool.GetToolUnlock(5));
    EXPECT_EQ(engine::Prefs::GetInt("ToolUnlock6"), 1);

    tool.SetToolUnlock(6, false);
    EXPECT_FALSE(tool.GetToolUnlock(6));
    EXPECT_EQ(engine::Prefs::GetInt("ToolUnlock6"), 0);
    // One announcement for each call, for locking as well as unlocking.
    EXPECT_EQ(raised, 2);
}

}  // namespace
