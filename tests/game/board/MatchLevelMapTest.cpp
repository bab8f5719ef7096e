/*
 * Checks how a level text becomes the fields of a MatchLevelMap, how candidates for new pieces are
 * capped, and which folder a level number is read from. Most tests build their text with
 * LevelText, whose overrides replace one element or, given nullopt, remove it, and pass it to
 * InitLevelFrom. The lookup fixture instead writes two differing files for level 7 and calls
 * InitLevel, so the loaded move count tells which folder was used. The last test feeds broken
 * texts to a map that already holds a good level and expects one log line and an untouched map.
 */
#include "game/board/MatchLevelMap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Resources.h"
#include "game/frame/ManagerScene.h"
#include "support/LevelText.h"

namespace {

namespace fs = std::filesystem;

// Makes the parent folders first because opening an output file does not create them; folders that
// already exist are no error.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a test reads it.
    std::ofstream(path) << text;
}

}  // namespace

// Pins the result of the unmodified LevelText. The other tests here lean on these defaults, for
// example on 20 moves and on a map of 8 cells.
TEST(MatchLevelMap, FillsItsFieldsFromTheDocument) {
    MatchLevelMap map;
    ASSERT_TRUE(map.InitLevelFrom(LevelText(), "Level007"));

    EXPECT_EQ(map.moveValue, 20);
    EXPECT_EQ(map.targetScore, 1500);
    EXPECT_EQ(map.normalItemColor, (std::vector<int>{1, 2, 3}));
    // Types and values are parallel lists: index 1 here pairs ItemBomb with value 11 on the next
    // line. The forced, forced random and target lists follow the same scheme, so their lengths
    // must stay equal.
    EXPECT_EQ(map.resetItemType, (std::vector<ItemType>{ItemType::ItemNormal, ItemType::ItemBomb}));
    EXPECT_EQ(map.resetItemValue, (std::vector<int>{0, 11}));
    EXPECT_EQ(map.resetForceItemType, (std::vector<ItemType>{ItemType::ItemBallColor}));
    EXPECT_EQ(map.resetForceItemValue, (std::vector<int>{0}));
    EXPECT_EQ(map.resetForceItemCountMax, (std::vector<int>{2}));
    // The running counts are not part of the text. They start at zero, with one count for each
    // maximum.
    EXPECT_EQ(map.resetForceItemCount, (std::vector<int>{0}));
    EXPECT_EQ(map.resetForceRandomItemType, (std::vector<ItemType>{ItemType::ItemNormal, ItemType::ItemBomb}));
    EXPECT_EQ(map.resetForceRandomItemValue, (std::vector<int>{0, 11}));
    EXPECT_EQ(map.resetForceRandomItemCountMax, (std::vector<int>{5, 1}));
    EXPECT_EQ(map.resetForceRandomItemCount, (std::vector<int>{0, 0}));
    EXPECT_EQ(map.targetItemType, (std::vector<ItemType>{ItemType::ItemNormal, ItemType::SlotBubble}));
    EXPECT_EQ(map.targetItemValue, (std::vector<int>{3, 0}));
    EXPECT_EQ(map.targetItemCountValue, (std::vector<int>{15, 4}));
    EXPECT_EQ(map.Document().rows, 2);
    // Two rows with 8 cells make 4 columns, the size that the error positions in the last test are
    // worked out from.
    EXPECT_EQ(map.Document().cells.size(), 8u);
}

TEST(MatchLevelMap, WithoutCapsEveryCandidateMayComeAgain) {
    MatchLevelMap map;
    // Removing this element is legal, unlike removing ResetItem or Goal, and leaves nothing to
    // cap.
    ASSERT_TRUE(map.InitLevelFrom(LevelText({{"ForceRandomResetItem", std::nullopt}}), "Level007"));
    // With the default text ItemNormal with value 0 has a maximum of 5, so the sixth of these
    // calls would be refused; a hundred calls show that no limit remains.
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(map.CanGetForceRandomResetItem(ItemType::ItemNormal, 0));
}

TEST(MatchLevelMap, CapCountsEveryCandidateAndRefusesBeyondItsMaximum) {
    MatchLevelMap map;
    // Each entry reads type*value*maximum, so the first one allows ItemNormal of value 2 twice.
    ASSERT_TRUE(map.InitLevelFrom(LevelText({{"ForceRandomResetItem", "1*2*2,4*0*1"}}), "Level007"));

    // Asking is what counts, so this is not a plain query. The three calls raise the count to 1, 2
    // and 3, and the answer turns false once the count is above the maximum of 2.
    EXPECT_TRUE(map.CanGetForceRandomResetItem(ItemType::ItemNormal, 2));
    EXPECT_TRUE(map.CanGetForceRandomResetItem(ItemType::ItemNormal, 2));
    EXPECT_FALSE(map.CanGetForceRandomResetItem(ItemType::ItemNormal, 2));
    // Neither another value of the type nor an uncapped type touches the counts.
    EXPECT_TRUE(map.CanGetForceRandomResetItem(ItemType::ItemNormal, 3));
    // Same value as the capped entry but another type: both must match before an entry counts.
    EXPECT_TRUE(map.CanGetForceRandomResetItem(ItemType::ItemBomb, 2));
    // The count is 3 and not 2 because the refused call was counted as well; a count may therefore
    // pass its maximum.
    EXPECT_EQ(map.resetForceRandomItemCount, (std::vector<int>{3, 0}));
}

TEST(MatchLevelMap, CapStopsAtTheFirstEntryExceeded) {
    MatchLevelMap map;
    // Both entries match the same piece. The first has a maximum of 0, so the very first request
    // already exceeds it.
    ASSERT_TRUE(map.InitLevelFrom(LevelText({{"ForceRandomResetItem", "1*2*0,1*2*5"}}), "Level007"));

    EXPECT_FALSE(map.CanGetForceRandomResetItem(ItemType::ItemNormal, 2));
    // The refusal ends the walk through the entries, so the second one, which would have had room
    // for 5, keeps its count of 0.
    EXPECT_EQ(map.resetForceRandomItemCount, (std::vector<int>{1, 0}));
}

TEST(MatchLevelMap, LevelFileNameHasAtLeastThreeDigits) {
    // Numbers are padded with zeros to three digits but never cut: 7 gives Level007 and 1000 keeps
    // its four digits.
    const std::pair<int, const char*> cases[] = {{1, "Level001"},   {7, "Level007"},   {42, "Level042"},
                                                 {125, "Level125"}, {400, "Level400"}, {1000, "Level1000"}};
    for (const auto& [level, name] : cases) EXPECT_EQ(MatchLevelMap::LevelFileName(level), name);
}

TEST(MatchLevelMap, EveryShippedLevelReadsWithPlayableMovesGoalsAndAFullMap) {
    for (int level = 1; level <= 50; ++level) {
        const std::string name = MatchLevelMap::LevelFileName(level);
        // The folder macro has to expand to a string literal, since it is joined to the next
        // literal at compile time.
        const std::optional<std::string> text =
            engine::Resources::ReadFile(MEADOWPOP_CONTENT_DIR "/Map/" + name + ".xml");
        // Stops the test before the empty optional is dereferenced below; the name tells which
        // level was not found.
        ASSERT_TRUE(text) << name;
        MatchLevelMap map;
        ASSERT_TRUE(map.InitLevelFrom(*text, name)) << name;
        EXPECT_GT(map.moveValue, 0) << name;
        EXPECT_GT(map.targetScore, 0) << name;
        EXPECT_FALSE(map.targetItemType.empty()) << name;
        const LevelDocument& document = map.Document();
        EXPECT_EQ(document.cells.size(), static_cast<std::size_t>(document.rows * document.columns)) << name;
        if (level == 10) {
            // The first in-level tool's tip points at this cell.
            ASSERT_GT(document.rows, 8);
            EXPECT_NE(document.Cell(8, 4).slotType, SlotType::SlotNull);
        }
    }
}

// Gives each test its own content and editor folders with a Level007 in both. The files differ
// only in their moves, 11 in the content folder and 22 in the editor folder, so moveValue alone
// shows where InitLevel looked.
class MatchLevelMapLookup : public testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        // The process id keeps test processes that run at the same time from writing into, or
        // deleting, each other's folder.
        folder = fs::temp_directory_path() / ("level-lookup-" + std::to_string(::getpid()));
        // Has to be read before the next line replaces it, because TearDown puts this value back
        // for the tests that follow.
        contentBefore = engine::Resources::ContentDir();
        engine::Resources::SetContentDir((folder / "content").string());
        MatchLevelMap::SetEditorDir((folder / "editor").string());
        Write(folder / "content" / "Map" / "Level007.xml", LevelText({{"Move", "11"}}));
        // Editor levels lie directly in their folder, while shipped ones lie in a Map folder below
        // the content folder.
        Write(folder / "editor" / "Level007.xml", LevelText({{"Move", "22"}}));
    }

    void TearDown() override {
        // The content and editor folders are global settings that outlive the fixture, so they are
        // put back before the files they point to are removed.
        engine::Resources::SetContentDir(contentBefore);
        MatchLevelMap::SetEditorDir("");
        engine::World::Reset();
        fs::remove_all(folder);
    }

    fs::path folder;
    std::string contentBefore;
};

TEST_F(MatchLevelMapLookup, GameSceneReadsTheShippedResource) {
    // InitLevel takes no folder; it decides by the current scene, which must therefore be set
    // before the call.
    ManagerScene::Instance()->NowSceneName = SceneName::Game;
    MatchLevelMap map;
    ASSERT_TRUE(map.InitLevel(7));
    EXPECT_EQ(map.moveValue, 11);
}

TEST_F(MatchLevelMapLookup, EveryOtherSceneReadsTheEditorFolder) {
    for (const SceneName scene : {SceneName::Editor, SceneName::Main, SceneName::Level}) {
        ManagerScene::Instance()->NowSceneName = scene;
        // A fresh map for each scene, so that the 22 cannot be left over from the round before.
        MatchLevelMap map;
        ASSERT_TRUE(map.InitLevel(7));
        EXPECT_EQ(map.moveValue, 22);
    }
}

TEST_F(MatchLevelMapLookup, WithoutAnEditorFolderTheShippedFilesAreEdited) {
    // Same scene and files as in the test above; only the editor folder is cleared, and the result
    // changes from 22 to 11.
    MatchLevelMap::SetEditorDir("");
    ManagerScene::Instance()->NowSceneName = SceneName::Editor;
    MatchLevelMap map;
    ASSERT_TRUE(map.InitLevel(7));
    EXPECT_EQ(map.moveValue, 11);
}

TEST_F(MatchLevelMapLookup, AMissingFileIsOneLogLine) {
    for (const SceneName scene : {SceneName::Game, SceneName::Editor}) {
        ManagerScene::Instance()->NowSceneName = scene;
        MatchLevelMap map;
        const engine::LogCapture log;
        // Neither folder has a file for level 8, so the lookup fails in the game as well as in the
        // editor.
        EXPECT_FALSE(map.InitLevel(8));
        const std::vector<std::string>& lines = log.Lines();
        // Must be an ASSERT, as lines[0] is read next and does not exist when nothing was logged.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("Level008"), std::string::npos) << lines[0];
    }
}

TEST(MatchLevelMap, MalformedDocumentIsOneLogLineAndLeavesTheLevelAsItWas) {
    struct Case {
        std::string text;
        // Searched for as a part of the line, straight after the level name. The XML rows end in a
        // colon so that the parser's own wording stays open.
        std::string message;
    };
    // The product, 10,000,000,000, does not fit a 32-bit int. The expected complaint is about the
    // size limit, not about the number of cells.
    const std::string bigMapSize = LevelText({{"MapSize", "100000, 100000"}});
    std::string goals = "1*1*5";
    // Starts at 1 because the string already holds one goal; 16 more make 17, one above the limit.
    for (int i = 1; i < 17; ++i) goals += ",1*1*5";
    const std::string seventeenGoals = LevelText({{"Goal", goals}});
    std::string twoMoves = LevelText();
    // An override replaces an element and cannot double it, so the second Move is spliced in
    // before the closing tag.
    twoMoves.insert(twoMoves.find("</LevelData>"), "<Move>5</Move>");
    // Entries, cells, rows and columns are counted from 0: with 4 columns, cell 5 is row 1, column
    // 1, as 5 = 1 * 4 + 1. Limits are tried on their near side where it matters, such as 33
    // against 32 or -2147483649, one below the smallest 32-bit int. A line break inside a value is
    // reported as a space, which keeps the message on one line. A type can be fit for one list and
    // not for another: 50 is accepted as a goal but not as a piece.
    const Case cases[] = {
        {"Move 20", "<LevelData> not readable as XML: "},
        {"", "<LevelData> not readable as XML: "},
        {"<LevelData><Move>20</Move>", "<LevelData> not readable as XML: "},
        {"<Level><Move>20</Move></Level>", "<LevelData> missing"},
        {LevelText({{"Move", std::nullopt}}), "<Move> missing"},
        {LevelText({{"Move", "twenty"}}), "<Move> 'twenty' is not a whole number"},
        {LevelText({{"Move", " "}}), "<Move> a number is missing"},
        {LevelText({{"Move", "2 0"}}), "<Move> '2 0' is not a whole number"},
        {LevelText({{"Move", "1\n2"}}), "<Move> '1 2' is not a whole number"},
        {LevelText({{"Move", "99999999999"}}), "<Move> '99999999999' is out of range"},
        {LevelText({{"Move", "-2147483649"}}), "<Move> '-2147483649' is out of range"},
        {LevelText({{"Move", "20,5"}}), "<Move> '20,5' is not a whole number"},
        {LevelText({{"Move", "-3"}}), "<Move> -3 moves is not 1 to 999"},
        {LevelText({{"Move", "0"}}), "<Move> 0 moves is not 1 to 999"},
        {LevelText({{"Move", "1000000"}}), "<Move> 1000000 moves is not 1 to 999"},
        {LevelText({{"Score", "1.5"}}), "<Score> '1.5' is not a whole number"},
        {LevelText({{"Score", "0"}}), "<Score> 0 is below 1"},
        {LevelText({{"Score", "-50"}}), "<Score> -50 is below 1"},
        {LevelText({{"NormalItemColor", std::nullopt}}), "<NormalItemColor> missing"},
        {LevelText({{"NormalItemColor", "\n  "}}), "<NormalItemColor> is empty"},
        {LevelText({{"NormalItemColor", "1,7"}}), "<NormalItemColor> entry 1: colour 7 is not 1 to 6"},
        {LevelText({{"NormalItemColor", "0"}}), "<NormalItemColor> entry 0: colour 0 is not 1 to 6"},
        {LevelText({{"NormalItemColor", "1,,2"}}), "<NormalItemColor> entry 1: a number is missing"},
        {LevelText({{"NormalItemColor", "1,2,"}}), "<NormalItemColor> entry 2: a number is missing"},
        {LevelText({{"ResetItem", std::nullopt}}), "<ResetItem> missing"},
        {LevelText({{"ResetItem", ""}}), "<ResetItem> is empty"},
        {LevelText({{"ResetItem", "1*0,1"}}), "<ResetItem> entry 1: '1' needs type*value"},
        {LevelText({{"ResetItem", "26*0"}}), "<ResetItem> entry 0, type: 26 is not a piece kind"},
        {LevelText({{"ResetItem", "50*0"}}), "<ResetItem> entry 0, type: 50 is not a piece kind"},
        {LevelText({{"ResetItem", "1*x"}}), "<ResetItem> entry 0, value: 'x' is not a whole number"},
        {LevelText({{"ResetItem", "1*0,0*0"}}), "<ResetItem> entry 1, type: 0 is an empty place, not a new piece"},
        {LevelText({{"ForceResetItem", "1*0"}}), "<ForceResetItem> entry 0: '1*0' needs type*value*maximum"},
        {LevelText({{"ForceResetItem", "0*0*3"}}),
         "<ForceResetItem> entry 0, type: 0 is an empty place, not a new piece"},
        {LevelText({{"ForceRandomResetItem", "1*0*5,2*1*y"}}),
         "<ForceRandomResetItem> entry 1, maximum: 'y' is not a whole number"},
        {LevelText({{"Goal", std::nullopt}}), "<Goal> missing"},
        {LevelText({{"Goal", " "}}), "<Goal> is empty"},
        {LevelText({{"Goal", "1*3"}}), "<Goal> entry 0: '1*3' needs type*value*count"},
        {LevelText({{"Goal", "49*0*3"}}), "<Goal> entry 0, type: 49 is not a goal kind"},
        {LevelText({{"Goal", "1*3*15,50*0*0"}}), "<Goal> entry 1, count: 0 is not 1 or more"},
        {LevelText({{"Goal", "1*3*-4"}}), "<Goal> entry 0, count: -4 is not 1 or more"},
        {LevelText({{"MapSize", "2,4,3"}}), "<MapSize> '2,4,3' is not rows,columns"},
        {LevelText({{"MapSize", "1,4"}}), "<Map> has 8 cells, needs 4 for 1 x 4"},
        {LevelText({{"Map", GoodLevelElements().at("Map") + ",1*0-1*0"}}), "<Map> has 9 cells, needs 8 for 2 x 4"},
        {twoMoves, "<Move> appears more than once"},
        {LevelText() + "<LevelData><Move>5</Move></LevelData>", "<LevelData> appears more than once"},
        {LevelText({{"ForceResetItem", "4*0*2,4*0*-1"}}), "<ForceResetItem> entry 1, maximum: -1 is below 0"},
        {LevelText({{"ForceRandomResetItem", "1*0*-5"}}), "<ForceRandomResetItem> entry 0, maximum: -5 is below 0"},
        {LevelText({{"ResetItem", "1*0,2*51"}}), "<ResetItem> entry 1, value: 51 is not a bomb of kind 1 to 4"},
        {LevelText({{"ForceResetItem", "2*5*1"}}), "<ForceResetItem> entry 0, value: 5 is not a bomb of kind 1 to 4"},
        {seventeenGoals, "<Goal> has 17 goals, more than 16"},
        {LevelText({{"MapSize", std::nullopt}}), "<MapSize> missing"},
        {LevelText({{"MapSize", "8"}}), "<MapSize> '8' is not rows,columns"},
        {LevelText({{"MapSize", "0,4"}}), "<MapSize> 0,4 is not two positive numbers"},
        {LevelText({{"MapSize", "2,-4"}}), "<MapSize> 2,-4 is not two positive numbers"},
        {LevelText({{"MapSize", "2,four"}}), "<MapSize> columns: 'four' is not a whole number"},
        {LevelText({{"Map", std::nullopt}}), "<Map> missing"},
        {LevelText({{"Map", ""}}), "<Map> is empty"},
        {LevelText({{"MapSize", "3,4"}}), "<Map> has 8 cells, needs 12 for 3 x 4"},
        {bigMapSize, "<MapSize> 100000 x 100000 is larger than 32 x 32"},
        {LevelText({{"MapSize", "33,4"}}), "<MapSize> 33 x 4 is larger than 32 x 32"},
        {LevelText({{"MapSize", "2,33"}}), "<MapSize> 2 x 33 is larger than 32 x 32"},
        {LevelText({{"Map", "1*0-1*0,1*0-1*3,2*0-5*2,0*0-0*0,1*0-9*0,1*0 1*0,2*0-1*6,1*0-23*2"}}),
         "<Map> cell 5 (row 1, column 1): no '-' between slot and piece"},
        {LevelText({{"Map", "1-1*0,1*0-1*3,2*0-5*2,0*0-0*0,1*0-9*0,1*0-2*41,2*0-1*6,1*0-23*2"}}),
         "<Map> cell 0 (row 0, column 0), slot: '1' needs type*value"},
        {LevelText({{"Map", "1*0-1*0,1*0-1*3,2*0-5*2,0*0-0*0,1*0-9*0,1*0-2*41,2*0-1*6,1*0-"}}),
         "<Map> cell 7 (row 1, column 3), piece: '' needs type*value"},
        {LevelText({{"Map", "1*0-1*0,1*0-1*3,3*0-5*2,0*0-0*0,1*0-9*0,1*0-2*41,2*0-1*6,1*0-23*2"}}),
         "<Map> cell 2 (row 0, column 2), slot type: 3 is not a cell kind"},
        {LevelText({{"Map", "1*0-1*0,1*0-1*3,2*0-5*2,0*0-0*0,1*0-9*0,1*0-2*41,2*0-50*6,1*0-23*2"}}),
         "<Map> cell 6 (row 1, column 2), piece type: 50 is not a piece kind"},
        {LevelText({{"Map", "1*0-1*0,1*0-1*3,2*0-5*2,0*0-0*0,1*0-9*0,1*0-2*4x,2*0-1*6,1*0-23*2"}}),
         "<Map> cell 5 (row 1, column 1), piece value: '4x' is not a whole number"},
        {LevelText({{"Map", "1*0-1*0,1*0-1*3,2*0-5*2,0*0-0*0,1*0-9*0,1*0-2*51,2*0-1*6,1*0-23*2"}}),
         "<Map> cell 5 (row 1, column 1), piece value: 51 is not a bomb of kind 1 to 4"},
        {LevelText({{"Map", "1*0-2*111,1*0-1*3,2*0-5*2,0*0-0*0,1*0-9*0,1*0-2*41,2*0-1*6,1*0-23*2"}}),
         "<Map> cell 0 (row 0, column 0), piece value: 111 is not a bomb of kind 1 to 4"},
        {LevelText({{"Map", "1*0-1*0,1*0-1*3,2*0-5*2,0*0-0*0,1*0-9*0,1*0-2*41,2*0-1*6,1*0-2*5"}}),
         "<Map> cell 7 (row 1, column 3), piece value: 5 is not a bomb of kind 1 to 4"},
        {LevelText({{"Map", "1*0-1*0,1*0-1*3,2*0-5*2,0*0-0*0,1*0-22*4,1*0-2*41,2*0-1*6,1*0-23*2"}}),
         "<Map> cell 4 (row 1, column 0), piece value: 4 is not a fish direction 0 to 3 (right, left, down, up)"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MatchLevelMap map;
        // The 33 differs from the default of 20 that many of the broken texts carry, so a load
        // that fails halfway but has already stored its moves is noticed.
        ASSERT_TRUE(map.InitLevelFrom(LevelText({{"Move", "33"}}), "Level006"));
        // Created after the good load, so that only lines logged by the failing one are counted.
        const engine::LogCapture log;
        EXPECT_FALSE(map.InitLevelFrom(c.text, "Level007"));
        const std::vector<std::string>& lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("Level007: " + c.message), std::string::npos) << lines[0];
        EXPECT_EQ(map.moveValue, 33);
        EXPECT_EQ(map.Document().cells.size(), 8u);
    }
}
