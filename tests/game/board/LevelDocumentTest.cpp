/*
 * Checks that level text is parsed into a LevelDocument and written back without loss. Most tests
 * start from one good level, LevelText, change elements by name or edit the raw text, and compare
 * fields or whole documents. Parse answers with either a document or an error: tests of good text
 * go through Parsed, which turns an error into a test failure, while the damage test calls Parse
 * directly and accepts both answers. The last tests send the shipped levels and the sample through
 * ToText and back.
 */
#include "game/board/LevelDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/services/Resources.h"

#include "support/LevelText.h"

namespace {

// Reports a parse error as a failure of the running test, in the parser's own words, then returns
// an empty document so that the caller's remaining checks still run.
LevelDocument Parsed(const std::string& text) {
    LevelDocumentResult result = LevelDocument::Parse(text);
    if (const LevelDocumentError* error = std::get_if<LevelDocumentError>(&result)) {
        ADD_FAILURE() << error->Describe("level");
        return {};
    }
    return std::get<LevelDocument>(std::move(result));
}

// Changes the first occurrence only. If `from` is not found the test fails and the text comes back
// unchanged, which catches a sample level that was edited without the tests that rely on its
// wording.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Every list of the good level spread over lines, indented and padded around each number.
std::string Spread(const std::string& content) {
    std::string spread = "\n\t  ";
    for (const char c : content) {
        // Pads the separators and never splits the digits, so 41 in 2*41 stays one number while
        // blanks, a tab and a line break surround the star. The minus is treated as a separator
        // because in the map it stands between a slot and its item.
        if (c == ',' || c == '*' || c == '-') spread += std::string(" \t") + c + "\r\n   ";
        else spread += c;
    }
    return spread + " \n ";
}

}  // namespace

TEST(LevelDocument, ReadsEveryElement) {
    const LevelDocument document = Parsed(LevelText());

    EXPECT_EQ(document.move, 20);
    EXPECT_EQ(document.score, 1500);
    EXPECT_EQ(document.normalItemColor, (std::vector<int>{1, 2, 3}));
    // An entry is a kind followed by its value, so 2*11 in the text is a bomb with the value 11.
    EXPECT_EQ(document.resetItem, (std::vector<LevelItemEntry>{{ItemType::ItemNormal, 0}, {ItemType::ItemBomb, 11}}));
    EXPECT_EQ(document.forceResetItem, (std::vector<LevelCappedItemEntry>{{ItemType::ItemBallColor, 0, 2}}));
    EXPECT_EQ(document.forceRandomResetItem,
              (std::vector<LevelCappedItemEntry>{{ItemType::ItemNormal, 0, 5}, {ItemType::ItemBomb, 11, 1}}));
    EXPECT_EQ(document.goal,
              (std::vector<LevelGoalEntry>{{ItemType::ItemNormal, 3, 15}, {ItemType::SlotBubble, 0, 4}}));
    EXPECT_EQ(document.rows, 2);
    EXPECT_EQ(document.columns, 4);
    EXPECT_EQ(document.cells.size(), 8u);
}

TEST(LevelDocument, MapIsReadRowByRowFromTheTop) {
    const LevelDocument document = Parsed(LevelText());

    // Row 0 is 1*0-1*0,1*0-1*3,2*0-5*2,0*0-0*0: random colour, colour 3, a two-layer box under a
    // bubble, a gap.
    EXPECT_EQ(document.Cell(0, 0), (LevelCell{SlotType::SlotNormal, 0, ItemType::ItemNormal, 0}));
    EXPECT_EQ(document.Cell(0, 1), (LevelCell{SlotType::SlotNormal, 0, ItemType::ItemNormal, 3}));
    EXPECT_EQ(document.Cell(0, 2), (LevelCell{SlotType::SlotBubble, 0, ItemType::ItemBoxNormal, 2}));
    EXPECT_EQ(document.Cell(0, 3), (LevelCell{SlotType::SlotNull, 0, ItemType::ItemNull, 0}));
    // The board is four columns wide, so row 1 starts at the fifth entry of the map. Its second
    // entry, 1*0-2*41, gives the slot first and the item after the minus: a normal slot of value 0
    // holding a bomb of value 41.
    EXPECT_EQ(document.Cell(1, 0), (LevelCell{SlotType::SlotNormal, 0, ItemType::ItemEgg, 0}));
    EXPECT_EQ(document.Cell(1, 1), (LevelCell{SlotType::SlotNormal, 0, ItemType::ItemBomb, 41}));
    EXPECT_EQ(document.Cell(1, 3), (LevelCell{SlotType::SlotNormal, 0, ItemType::ItemGem, 2}));
}

TEST(LevelDocument, OptionalElementsMayBeLeftOut) {
    struct Case {
        const char* name;
        std::map<std::string, std::optional<std::string>> changes;
    };
    const Case cases[] = {
        {"all left out",
         {{"Score", std::nullopt}, {"ForceResetItem", std::nullopt}, {"ForceRandomResetItem", std::nullopt}}},
        {"force lists blank", {{"Score", std::nullopt}, {"ForceResetItem", ""}, {"ForceRandomResetItem", " \n\t "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A list that is absent, empty or nothing but white space gives the same empty list, and a
        // level without a score gets 1000.
        const LevelDocument document = Parsed(LevelText(c.changes));
        EXPECT_EQ(document.score, 1000);
        EXPECT_TRUE(document.forceResetItem.empty());
        EXPECT_TRUE(document.forceRandomResetItem.empty());
    }
}

// The largest level an author may write is read whole.
TEST(LevelDocument, EveryLimitItselfIsAccepted) {
    // One goal here and goalCountMax - 1 more from the loop make the 16 counted below.
    std::string goals = "1*1*5";
    for (int i = 1; i < LevelDocument::goalCountMax; ++i) goals += ",50*0*1";
    std::string map;
    const int cells = LevelDocument::sideMax * LevelDocument::sideMax;
    // The first four cells hold bombs of value 11, 21, 31 and 41, built from the digit i + 1 and a
    // 1; for i = 3 that is the 41 checked below. The comma goes before every cell but the first.
    for (int i = 0; i < cells; ++i)
        map += (i ? "," : "") + std::string(i < 4 ? "1*0-2*" + std::to_string(i + 1) + "1" : "1*0-1*0");
    for (const std::string move : {"1", "999"}) {
        SCOPED_TRACE(move);
        // MapSize and the expected counts are written as plain numbers while the loops use the
        // constants, so a change to sideMax or goalCountMax has to be made here as well.
        const LevelDocument document =
            Parsed(LevelText({{"Move", move}, {"Score", "1"}, {"Goal", goals}, {"MapSize", "32,32"}, {"Map", map}}));
        EXPECT_EQ(document.move, std::stoi(move));
        EXPECT_EQ(document.score, 1);
        EXPECT_EQ(document.goal.size(), 16u);
        EXPECT_EQ(document.cells.size(), 1024u);
        EXPECT_EQ(document.Cell(0, 3).itemValue, 41) << "a colour bomb";
    }
}

TEST(LevelDocument, LayoutOfTheTextDoesNotChangeTheResult) {
    const LevelDocument expected = Parsed(LevelText());

    std::map<std::string, std::optional<std::string>> spread;
    // Elements with a single number, such as Move, are padded in the same way as the lists.
    for (const auto& [name, content] : GoodLevelElements()) spread[name] = Spread(content);
    const std::string good = LevelText();

    struct Case {
        const char* name;
        std::string text;
    };
    // These texts differ from the good level in form alone. Surplus numbers are skipped: 2*11*7*7
    // still reads as 2*11, and 1*0-23*2-8 as 1*0-23*2. The Move attribute with its 7 has no
    // effect, and the 2 in CDATA joins the 0 after the comment to make 20.
    const Case cases[] = {
        {"white space around every number", LevelText(spread)},
        {"numbers beyond an entry's own", LevelText({{"ResetItem", "1*0*9,2*11*7*7"},
                                                     {"Map",
                                                      "1*0*4-1*0*5,"
                                                      "1*0-1*3,2*0-5*2,0*0-0*0,1*0-9*0,"
                                                      "1*0-2*41,2*0-1*6,1*0-23*2-8"}})},
        {"attributes and unknown elements",
         Replaced(Replaced(good, "<LevelData>", "<LevelData version=\"3\"><Author>x</Author>"), "<Move>",
                  "<Move Move=\"7\">")},
        {"map first", Replaced(Replaced(good, "<Map>" + GoodLevelElements().at("Map") + "</Map>", ""), "<LevelData>",
                               "<LevelData><Map>" + GoodLevelElements().at("Map") + "</Map>")},
        {"comments and CDATA", Replaced(Replaced(good, "<Move>20", "<Move><![CDATA[2]]><!-- tens -->0"), "1*0-1*3,",
                                        "1*0-1*3,<!-- next -->\n")},
        {"a plus sign", Replaced(good, "<Move>20", "<Move>+20")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Parsed(c.text), expected);
    }
}

// Whatever the damage, the reader answers, and a document it accepts has a whole board.
TEST(LevelDocument, AnyDamagedTextGivesADocumentOrAnError) {
    const std::string good = LevelText();
    // An error is an accepted answer, so nothing more is asked of it. What fails the test is a
    // crash, an exception, or a document whose cells do not number rows times columns.
    auto check = [](const std::string& text) {
        const LevelDocumentResult result = LevelDocument::Parse(text);
        if (const LevelDocument* document = std::get_if<LevelDocument>(&result)) {
            EXPECT_EQ(document->cells.size(), static_cast<std::size_t>(document->rows * document->columns)) << text;
        }
    };
    // Tries every cut, from the empty text up to and including the whole one.
    for (std::size_t length = 0; length <= good.size(); ++length) check(good.substr(0, length));
    for (std::size_t at = 0; at < good.size(); ++at) {
        // The length 7 is passed because the last character is a zero byte, at which a string
        // built from the literal alone would end.
        for (const char c : std::string(",*-9 <\0", 7)) {
            // A new copy for every try keeps the damage to a single character, so a failure points
            // at one position.
            std::string damaged = good;
            damaged[at] = c;
            check(damaged);
        }
    }
}

TEST(LevelDocumentText, EveryShippedLevelReadsBackAsItWasWritten) {
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MEADOWPOP_CONTENT_DIR "/Map")) {
        const std::optional<std::string> text = engine::Resources::ReadFile(entry.path().string());
        // Ends the test at a file that cannot be read, since the text is dereferenced next. Every
        // entry of the folder is taken for a level.
        ASSERT_TRUE(text) << entry.path();
        const LevelDocument document = Parsed(*text);
        // Compares documents and not texts, so ToText may lay a level out in its own way as long
        // as the same values come back.
        EXPECT_EQ(Parsed(document.ToText()), document) << entry.path();
        ++levels;
    }
    // Without a minimum the test would pass on an empty folder, having compared nothing.
    EXPECT_GE(levels, 30);
}

TEST(LevelDocumentText, ForcedAndCappedPiecesLocksAndBombsSurviveTheRoundTrip) {
    const LevelDocument document = Parsed(LevelText());
    // If the sample lost these lists, the round trip would still succeed without having tried
    // them, so their presence is checked first.
    ASSERT_FALSE(document.forceResetItem.empty());
    ASSERT_FALSE(document.forceRandomResetItem.empty());
    EXPECT_EQ(Parsed(document.ToText()), document);
}
