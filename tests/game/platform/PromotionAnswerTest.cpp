/*
 * Checks how a promotion answer, a text of pieces separated by stars, becomes a list of entries. A
 * picture address is paired with the store address that follows it, and the game's identifier is
 * taken from that store address. The tests also feed in malformed addresses and plain garbage,
 * which must cost no more than the pairs they belong to.
 */
#include "game/platform/PromotionAnswer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/LogCapture.h"

namespace {
using testing::ElementsAre;
using testing::Field;

// Rebuilds the expected store address from the identifier, so one argument checks both fields. The
// image is not compared; tests that care about it look at it themselves.
auto Entry(const std::string& id, bool big = false) {
    return testing::AllOf(Field(&PromotionEntry::id, id), Field(&PromotionEntry::big, big),
                          Field(&PromotionEntry::target, "market://details?id=" + id));
}

TEST(PromotionAnswerTest, PicturesPairWithStoreAddressesInOrder) {
    // The piece between the pairs is neither kind of address and is passed over. The last picture
    // has no store address after it and yields no entry. The /big/ in the first path is what marks
    // that entry as big.
    const auto entries = ParsePromotionAnswer(
        "http://s/big/ab.jpg*market://details?id=a.one*noise*http://s/pictures/b.png*market://details?id=b_2-x*"
        "http://s/pictures/c.png");
    EXPECT_THAT(entries, ElementsAre(Entry("a.one", true), Entry("b_2-x")));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].image, "http://s/big/ab.jpg");
    EXPECT_EQ(entries[1].image, "http://s/pictures/b.png");
}

TEST(PromotionAnswerTest, OnlyAPlainStoreAddressIsKeptAndARejectedOneDropsOnlyItsPair) {
    const char* hostile[] = {
        "https://x/?market:",           "intent://details?id=a#Intent;scheme=market:;end",
        "market://details?id=",         "market://details?id=../../x",
        "market://details?id=a/b",      "market://details?id=..",
        "market://details?id=.",        "market://details?id=a&url=http:",
        "market://details?id=a=b",      "market:details?id=a",
        "market://details?id=\xff\xfe",
    };
    for (const char* target : hostile) {
        engine::LogCapture log;
        const auto entries =
            ParsePromotionAnswer(std::string("http://s/p/one.png*market://details?id=one*") + "http://s/p/two.png*" +
                                 target + "*http://s/p/three.png*market://details?id=three");
        // A target holding "http:" counts as a picture, which shifts the pairs after it; its store
        // addresses are still only checked ones.
        if (std::string_view(target).find("http:") == std::string_view::npos) {
            // The bad target stands between two good pairs, so finding both shows that parsing
            // picks up again after a rejected one.
            EXPECT_THAT(entries, ElementsAre(Entry("one"), Entry("three"))) << target;
            EXPECT_EQ(log.Lines().size(), 1u) << target << "\n" << log.Text();
        }
        for (const PromotionEntry& entry : entries) EXPECT_TRUE(IsPromotionId(entry.id)) << target;
    }
}

TEST(PromotionAnswerTest, IdentifiersAreBounded) {
    // The limit itself is still accepted; one character more is not.
    EXPECT_TRUE(IsPromotionId(std::string(maxIdLength, 'a')));
    EXPECT_FALSE(IsPromotionId(std::string(maxIdLength + 1, 'a')));
    engine::LogCapture log;
    EXPECT_THAT(ParsePromotionAnswer("http://s/p.png*market://details?id=" + std::string(10000, 'n')),
                testing::IsEmpty());
}

TEST(PromotionAnswerTest, GarbageYieldsNoEntries) {
    for (const char* answer : {"", "*", "***", "<html><body>502</body></html>", "\xff\xfe\xfd", "market:*market:"})
        EXPECT_THAT(ParsePromotionAnswer(answer), testing::IsEmpty()) << answer;
}

}  // namespace
