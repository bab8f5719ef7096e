/*
 * Checks the text form of a recorded play: writing it, reading it back, and refusing damaged text
 * with the line and the fault. Sample and kSampleText are the same play as a value and as text,
 * and most damaged cases are that text with one piece replaced. Parse answers with either a Replay
 * or a ReplayError, so each test checks which one it holds before taking it out. The last test
 * compares a replay with the level document it was recorded on.
 */
#include "game/replay/Replay.h"

#include <gtest/gtest.h>

#include "game/board/LevelDocument.h"

#include "support/LevelText.h"

namespace {

// Must stay in step with kSampleText, line for line. Several values sit at a limit that the
// damaged cases step over: the seed 4294967295, a stock count of 99 and a cell coordinate of 31
// are read, while 4294967296, 100 and 32 are refused.
Replay Sample() {
    Replay replay;
    replay.level = 7;
    replay.documentHash = "0123456789abcdef";
    replay.seed = 4294967295u;
    // The three flags are written as tool numbers starting at 5, so the first and third give
    // "5,7".
    replay.preTools = {true, false, true};
    replay.stock = std::array<int, 7>{1, 0, 3, 99, 5, 0, 2};
    replay.gold = 250;
    // The last number of an action is the frame a tool was aimed at, 0 where there is none. Two
    // actions may share a frame, as at 600 and 705, but none may come before the aim of an earlier
    // one: a shuffle at 320 is refused because of the aim at 326.
    replay.actions = {
        {140, {PlayerAction::Kind::Tap, 3, 4, 0}, 0},
        {310, {PlayerAction::Kind::Tool, 5, 6, 2}, 326},
        {420, {PlayerAction::Kind::Shuffle}, 0},
        {600, {PlayerAction::Kind::OfferBought}, 0},
        {600, {PlayerAction::Kind::Tap, 0, 31, 0}, 0},
        {705, {PlayerAction::Kind::OfferDeclined}, 0},
        {705, {PlayerAction::Kind::Quit}, 0},
    };
    replay.ending = ReplayEnding{705, false};
    return replay;
}

const char* const kSampleText =
    "meadowpop replay 1\n"
    "level 7\n"
    "document 0123456789abcdef\n"
    "seed 4294967295\n"
    "pre-tools 5,7\n"
    "stock 1,0,3,99,5,0,2\n"
    "gold 250\n"
    "140 tap 3,4\n"
    "310 tool 2 at 5,6 aimed 326\n"
    "420 shuffle\n"
    "600 offer bought\n"
    "600 tap 0,31\n"
    "705 offer declined\n"
    "705 quit\n"
    "705 result lost\n"
    "end\n";

// Changes the first occurrence only. If `from` is not in the text a failure is reported, so an
// edit to the sample cannot quietly turn a damaged case into an undamaged one.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(Replay, WritesTheFileItsHeaderCommentShowsAndReadsItBack) {
    EXPECT_EQ(Sample().ToText(), kSampleText);
    const ReplayResult read = Replay::Parse(kSampleText);
    // The message is built only when the assertion fails, which is when `read` does hold a
    // ReplayError; std::get would throw on the other alternative.
    ASSERT_TRUE(std::holds_alternative<Replay>(read)) << std::get<ReplayError>(read).Describe("sample");
    EXPECT_EQ(std::get<Replay>(read), Sample());
}

TEST(Replay, APlayWithNothingBroughtInAndNoResultReadsBack) {
    Replay replay;
    replay.level = 1;
    replay.documentHash = "ffffffffffffffff";
    const std::string text = replay.ToText();
    // Values that are not set are written as words instead of being left out, so the header keeps
    // the same lines in the same order. Without an ending there is no result line, and `end`
    // follows the header directly.
    EXPECT_NE(text.find("pre-tools none\nstock stored\ngold stored\nend\n"), std::string::npos) << text;
    const ReplayResult read = Replay::Parse(text);
    ASSERT_TRUE(std::holds_alternative<Replay>(read)) << std::get<ReplayError>(read).Describe("empty play");
    EXPECT_EQ(std::get<Replay>(read), replay);
}

TEST(Replay, WindowsLineEndingsAreRead) {
    std::string text;
    for (const char c : std::string(kSampleText)) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_TRUE(std::holds_alternative<Replay>(Replay::Parse(text)));
}

// One damaged text and the refusal it must meet. `line` counts from 1, `says` is a piece of the
// expected fault, and `name` becomes the test's name, so it must be unique and made of letters,
// digits or underscores.
struct Damage {
    const char* name;
    std::string text;
    int line;
    const char* says;
};

class ReplayRefuses : public testing::TestWithParam<Damage> {};

TEST_P(ReplayRefuses, NamingTheLine) {
    const ReplayResult read = Replay::Parse(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<ReplayError>(read)) << GetParam().name;
    const ReplayError& error = std::get<ReplayError>(read);
    EXPECT_EQ(error.line, GetParam().line) << error.Describe("sample");
    EXPECT_NE(error.fault.find(GetParam().says), std::string::npos) << error.Describe("sample");
}

INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, ReplayRefuses,
    testing::Values(
        Damage{"Empty", "", 1, "cut off"},
        Damage{"NotAReplay", "<LevelData>\n", 1, "not a replay file"},
        Damage{"NewerFormat", Replaced(kSampleText, "replay 1", "replay 2"), 1, "format 2"},
        Damage{"CutInTheHeader", "meadowpop replay 1\nlevel 7\n", 3, "cut off"},
        Damage{"CutBeforeItsEnd", Replaced(kSampleText, "705 result lost\nend\n", ""), 15, "cut off"},
        Damage{"CutMidLine", Replaced(kSampleText, "705 result lost\nend\n", "705 resu"), 15, "no action"},
        Damage{"LevelZero", Replaced(kSampleText, "level 7", "level 0"), 2, "level number"},
        Damage{"HeaderOutOfOrder", Replaced(kSampleText, "level 7\n", ""), 2, "expected 'level"},
        Damage{"ShortDocumentHash", Replaced(kSampleText, "89abcdef", "89abcde"), 3, "sixteen hex digits"},
        Damage{"SeedTooLarge", Replaced(kSampleText, "4294967295", "4294967296"), 4, "not a seed"},
        Damage{"PreToolTwice", Replaced(kSampleText, "5,7", "5,5"), 5, "pre-tools"},
        Damage{"PreToolsEndInAComma", Replaced(kSampleText, "5,7", "5,7,"), 5, "pre-tools"},
        Damage{"StockOfEight", Replaced(kSampleText, "1,0,3,99,5,0,2", "1,0,3,99,5,0,2,0"), 6, "seven counts"},
        Damage{"StockOfSix", Replaced(kSampleText, "1,0,3,99,5,0,2", "1,0,3,99,5,0"), 6, "seven counts"},
        Damage{"StockAboveItsMost", Replaced(kSampleText, "1,0,3,99", "1,0,3,100"), 6, "seven counts"},
        Damage{"NegativeGold", Replaced(kSampleText, "gold 250", "gold -1"), 7, "gold"},
        Damage{"CellOffAnyBoard", Replaced(kSampleText, "tap 3,4", "tap 3,32"), 8, "not a cell"},
        Damage{"ToolFour", Replaced(kSampleText, "tool 2", "tool 4"), 9, "tool K at"},
        Damage{"ToolAimedBeforeChosen", Replaced(kSampleText, "aimed 326", "aimed 309"), 9, "aimed"},
        Damage{"FrameGoesBack", Replaced(kSampleText, "420 shuffle", "320 shuffle"), 10, "comes before frame 326"},
        Damage{"UnknownAction", Replaced(kSampleText, "420 shuffle", "420 swap 1,2"), 10, "no action"},
        Damage{"ActionAfterResult", Replaced(kSampleText, "705 result lost\n", "705 result lost\n706 tap 1,1\n"),
               16, "after the result"},
        Damage{"TwoResults", Replaced(kSampleText, "705 result lost\n", "705 result lost\n705 result won\n"), 16,
               "after the result"},
        Damage{"TextAfterEnd", std::string(kSampleText) + "140 tap 1,1\n", 17, "follow the 'end'"},
        Damage{"BinaryNoise", Replaced(kSampleText, "140 tap 3,4", std::string("\x01\xff\0tap", 6)), 8,
               "expected an action"}),
    [](const testing::TestParamInfo<Damage>& c) { return std::string(c.param.name); });

TEST(Replay, RefusesALevelWhoseDocumentChangedNamingTheLevel) {
    const LevelDocumentResult parsed = LevelDocument::Parse(LevelText());
    ASSERT_TRUE(std::holds_alternative<LevelDocument>(parsed));
    LevelDocument document = std::get<LevelDocument>(parsed);
    Replay replay = Sample();
    // With the hash taken from this very document the replay is accepted; one extra move is then
    // enough to have it refused.
    replay.documentHash = Replay::DocumentHash(document);
    EXPECT_EQ(replay.RefusalFor(document), std::nullopt);

    document.move += 1;
    const std::optional<std::string> refusal = replay.RefusalFor(document);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find("level 7 has changed"), std::string::npos) << *refusal;
}
