/*
 * Checks that an event skips and drops subscribers whose owner is gone, while unowned ones and
 * those with a living owner are still called.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Event.h"

using namespace engine;

namespace {

TEST(EventTest, OwnersThatAreGoneAreSkippedAndTheirEntriesDropped) {
    Event<int> event;
    int heard = 0;
    event.Subscribe([&heard](int v) { heard += 100 * v; });
    // One owner per scene visit, as the level controller subscribes to the long-lived managers.
    for (int visit = 0; visit < 50; ++visit) {
        // Dies at the end of each pass, leaving an entry without an owner.
        Trackable owner;
        event.Subscribe(&owner, [&heard](int v) { heard += v; });
    }
    event.Invoke(1);
    EXPECT_EQ(heard, 100) << "a gone owner's callback must not run";

    auto kept = std::make_unique<Trackable>();
    event.Subscribe(kept.get(), [&heard](int v) { heard += 10 * v; });
    EXPECT_EQ(event.Count(), 2u) << "the unowned subscriber and the living owner, nothing of the gone ones";
    event.Invoke(1);
    // 100 from before, then 100 from the unowned subscriber and 10 from the kept owner.
    EXPECT_EQ(heard, 210);
}

}  // namespace
