/*
 * Checks how the text answer of a promotion server becomes entries. The answer is a run of pieces
 * separated by asterisks in which a picture address is followed by its store address. The tests
 * feed whole answers to the parser and compare picture, target, identifier and size of each entry,
 * along with the log lines that dropped pairs leave.
 */
#include "game/platform/PromotionAnswer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/LogCapture.h"

namespace {
using testing::ElementsAre;
using testing::Field;

// Builds the expected target from the identifier, so it fits only entries whose store address is
// the plain form. Addresses of another form are compared field by field.
auto Entry(const std::string& id, bool big = false) {
    return testing::AllOf(Field(&PromotionEntry::id, id), Field(&PromotionEntry::big, big),
                          Field(&PromotionEntry::target, "market://details?id=" + id));
}

// The first picture lies under /big/ and gives a big entry. The stray piece between the pairs is
// passed over without shifting them, and the last picture has no store address after it, so three
// pictures give two entries.
TEST(PromotionAnswerTest, PicturesPairWithStoreAddressesInOrder) {
    const auto entries = ParsePromotionAnswer(
        "http://s/big/ab.jpg*market://details?id=a.one*noise*http://s/pictures/b.png*market://details?id=b_2-x*"
        "http://s/pictures/c.png");
    EXPECT_THAT(entries, ElementsAre(Entry("a.one", true), Entry("b_2-x")));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].image, "http://s/big/ab.jpg");
    EXPECT_EQ(entries[1].image, "http://s/pictures/b.png");
}

struct TargetCase {
    const char* target;
    bool shown;
    // The identifier that names the cached picture; empty: not cached.
    const char* id;
};

// Any plain store address is shown; only "market://details?id=" with a checked identifier names a
// cached picture, and an address of another scheme is dropped with only its own pair.
TEST(PromotionAnswerTest, EveryStoreAddressIsShownAndOnlyAPlainOneIsCached) {
    const TargetCase cases[] = {
        {"market://details?id=two", true, "two"},
        {"market://details?id=", true, ""},
        {"market://details?id=../../x", true, ""},
        {"market://details?id=a/b", true, ""},
        {"market://details?id=..", true, ""},
        {"market://details?id=.", true, ""},
        {"market://details?id=a=b", true, ""},
        {"market://details?id=a&referrer=c", true, ""},
        {"market:details?id=a", true, ""},
        {"market://search?q=puzzle", true, ""},
        {"intent://details?id=a#Intent;scheme=market:;end", false, ""},
        {"javascript:alert(1)//market:", false, ""},
        {"market://details?id=\xff\xfe", false, ""},
        {"market://details?id=a b", false, ""},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.target);
        engine::LogCapture log;
        // The address under test sits between two good pairs. If dropping it upset the pairing,
        // "three" would get the wrong picture or vanish.
        const auto entries =
            ParsePromotionAnswer(std::string("http://s/p/one.png*market://details?id=one*") + "http://s/p/two.png*" +
                                 c.target + "*http://s/p/three.png*market://details?id=three");
        if (!c.shown) {
            EXPECT_THAT(entries, ElementsAre(Entry("one"), Entry("three")));
            // A dropped address is reported exactly once, while one that is shown but not
            // cacheable logs nothing, as checked at the end of the loop.
            EXPECT_EQ(log.Lines().size(), 1u) << log.Text();
            continue;
        }
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[1].target, c.target);
        EXPECT_EQ(entries[1].image, "http://s/p/two.png");
        EXPECT_EQ(entries[1].id, c.id);
        EXPECT_TRUE(log.Lines().empty()) << log.Text();
    }
}

TEST(PromotionAnswerTest, LineEndsAndBlanksAroundPiecesAreNotPartOfThem) {
    // The three answers cover a line feed, a carriage return with line feed, and blanks on both
    // sides of the separators. A blank left in place would spoil the identifier or the picture
    // address.
    for (const char* answer : {"http://s/a.png*market://details?id=a*http://s/b.png*market://details?id=b\n",
                               "http://s/a.png*market://details?id=a*http://s/b.png*market://details?id=b\r\n",
                               " http://s/a.png\n*\tmarket://details?id=a *\nhttp://s/b.png*market://details?id=b\n\n"}) {
        SCOPED_TRACE(answer);
        const auto entries = ParsePromotionAnswer(answer);
        EXPECT_THAT(entries, ElementsAre(Entry("a"), Entry("b")));
        // The expectation above does not stop the test when it fails, so the size is checked
        // before indexing.
        if (entries.size() == 2u) {
            EXPECT_EQ(entries[0].image, "http://s/a.png");
        }
    }
}

TEST(PromotionAnswerTest, IdentifiersAreBounded) {
    // The limit is inclusive: an identifier of exactly maxIdLength characters passes and one more
    // is refused.
    EXPECT_TRUE(IsPromotionId(std::string(maxIdLength, 'a')));
    EXPECT_FALSE(IsPromotionId(std::string(maxIdLength + 1, 'a')));
    engine::LogCapture log;
    // Unlike an address with an empty or odd identifier, which is still shown, one of this length
    // is dropped together with its picture.
    EXPECT_THAT(ParsePromotionAnswer("http://s/p.png*market://details?id=" + std::string(10000, 'n')),
                testing::IsEmpty());
}

TEST(PromotionAnswerTest, GarbageYieldsNoEntries) {
    // None of these holds a picture followed by a store address. The last has two store addresses
    // with no picture before either, so it must not pair them with each other.
    for (const char* answer : {"", "*", "***", "<html><body>502</body></html>", "\xff\xfe\xfd", "market:*market:"})
        EXPECT_THAT(ParsePromotionAnswer(answer), testing::IsEmpty()) << answer;
}

}  // namespace
