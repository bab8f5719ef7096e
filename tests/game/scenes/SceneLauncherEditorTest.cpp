/*
 * Drives the level editor scene against level files in a scratch folder, covering painting,
 * saving, reloading, trying a level out, and unsaved work. The fixture writes level 7 and opens
 * the scene on it; the tests then act through the editor's buttons, its input field and taps on
 * cells. What follows is compared between the editor's document, the board in play and the file on
 * disk. Only a save may change the file, and a load that fails may change none of the three.
 */
#include "game/scenes/SceneLauncherBase.h"
#include "game/scenes/SceneLauncherEditor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "game/board/ItemBase.h"
#include "game/board/MatchLevelMap.h"
#include "game/data/ManagerData.h"
#include "game/match/MatchController.h"
#include "game/scenes/EditorPalette.h"
#include "support/GameHarness.h"
#include "support/LevelText.h"
#include "support/ScratchDir.h"

namespace {

// Finds a brush by its palette name, so the tests don't depend on the palette's order. An unknown
// name fails the test, but the caller still goes on with brush 0.
int BrushNamed(std::string_view name) {
    const auto palette = EditorPalette();
    for (std::size_t i = 0; i < palette.size(); ++i)
        if (palette[i].name == name) return static_cast<int>(i);
    ADD_FAILURE() << "no brush " << name;
    return 0;
}

// Failures are reported with ADD_FAILURE and an empty document is returned, since gtest's ASSERT
// macros can't be used in a function that returns a value.
LevelDocument ReadBack(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::Resources::ReadFile(file.string());
    if (!text) {
        ADD_FAILURE() << file << " cannot be read";
        return {};
    }
    LevelDocumentResult result = LevelDocument::Parse(*text);
    if (const auto* error = std::get_if<LevelDocumentError>(&result)) {
        ADD_FAILURE() << error->Describe(file.string());
        return {};
    }
    return std::get<LevelDocument>(std::move(result));
}

class EditorSceneTest : public ::testing::Test {
protected:
    // Declared before `game`, so it is destroyed after it and the folder is there for as long as
    // the game runs.
    ScratchDir folder{"editor"};
    GameHarness game;

    void SetUp() override {
        // The folder, the file and the level number must all be in place before the scene opens,
        // because the editor loads its level then.
        MatchLevelMap::SetEditorDir(folder.Path().string());
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before anything reads it.
        std::ofstream(folder.Path() / "Level007.xml") << LevelText();
        ManagerData::Instance()->dataLevel.currentLevelIndex = 7;
        game.OpenScene(SceneName::Editor);
        game.Step(2);
        editor = engine::GameObject::Find("/EditorScene")->GetComponent<SceneLauncherEditor>();
        ASSERT_NE(editor, nullptr);
    }
    // The directory is set through a static call and would outlast the fixture, leaving the next
    // test with the folder of a finished one.
    void TearDown() override { MatchLevelMap::SetEditorDir(""); }

    SceneLauncherEditor* editor = nullptr;
};

TEST_F(EditorSceneTest, PaintedCellsAreSavedWholeAndReadBackAsPainted) {
    const LevelDocument before = editor->Document();
    editor->SelectBrush(BrushNamed("Iron box"));
    game.TapCell(0, 0);
    game.Step();
    editor->SelectBrush(BrushNamed("Gap"));
    game.TapCell(1, 3);
    game.Step();
    EXPECT_EQ(editor->Document().Cell(0, 0).itemType, ItemType::ItemBoxIron);
    // The board shows what was painted, not only the document.
    EXPECT_EQ(SceneLauncherBase::LevelInPlay()->itemList(0, 0)->ItemType, ItemType::ItemBoxIron);
    EXPECT_EQ(ReadBack(folder.Path() / "Level007.xml"), before) << "nothing is written before Save";

    editor->ButtonSave();
    const LevelDocument saved = ReadBack(folder.Path() / "Level007.xml");
    EXPECT_EQ(saved, editor->Document());
    EXPECT_EQ(saved.Cell(0, 0).itemType, ItemType::ItemBoxIron);
    EXPECT_EQ(saved.Cell(1, 3).slotType, SlotType::SlotNull);
    // The save goes through a file of this name beside the level, and nothing of it may remain
    // once the save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Level007.xml.part"));
}

TEST_F(EditorSceneTest, AFileThatCannotBeUsedIsReportedAndTheBoardStaysAsItWas) {
    // Four ways to fail: 8 is XML cut off before its closing tag, 9 is whole but holds an unknown
    // piece kind, 12 has no file, and x1 is no number.
    std::ofstream(folder.Path() / "Level008.xml") << "<LevelData><Move>20</Move>";
    std::ofstream(folder.Path() / "Level009.xml") << LevelText({{"Map", "1*0-77*0"}, {"MapSize", "1,1"}});
    // An unsaved gap is painted first. It is in no file, so finding it after each failed load
    // shows that the document and the board were kept and not loaded again.
    editor->SelectBrush(BrushNamed("Gap"));
    game.TapCell(0, 1);
    game.Step();
    const LevelDocument edited = editor->Document();
    struct Case {
        std::string typed;
        std::string reported;
    };
    for (const Case& c : {Case{"8", "Level008"}, Case{"9", "77 is not a piece kind"}, Case{"12", "does not exist"},
                          Case{"x1", "not a level number"}}) {
        editor->inputField = c.typed;
        editor->ReLoad();
        EXPECT_NE(editor->Status().find(c.reported), std::string::npos) << c.typed << ": " << editor->Status();
        EXPECT_EQ(editor->Document(), edited) << c.typed;
        EXPECT_EQ(ManagerData::Instance()->dataLevel.currentLevelIndex, 7) << c.typed;
        ASSERT_NE(SceneLauncherBase::LevelInPlay()->matchMap, nullptr) << c.typed;
        EXPECT_EQ(SceneLauncherBase::LevelInPlay()->itemList(0, 1)->ItemType, ItemType::ItemNull) << c.typed;
    }
}

TEST_F(EditorSceneTest, EveryCellOfTheBoardIsFoundUnderItsCentreAndNoneOffTheBoard) {
    const MatchLevelMap& map = *SceneLauncherBase::LevelInPlay()->matchMap;
    const LevelDocument& document = editor->Document();
    // x counts rows and y counts columns, so x runs down the board and y across it, unlike the
    // axes of a position.
    for (int x = 0; x < document.rows; ++x) {
        for (int y = 0; y < document.columns; ++y) {
            // Four tenths of a cell's pitch from the centre is still short of the half where the
            // neighbour begins, so the same cell must be found.
            glm::vec3 nearEdge = map.CellLocalPosition(x, y) + glm::vec3(0.4f * map.scale * map.distance, 0.f, 0.f);
            EXPECT_EQ(map.CellAtLocalPosition(map.CellLocalPosition(x, y)), glm::ivec2(x, y));
            EXPECT_EQ(map.CellAtLocalPosition(nearEdge), glm::ivec2(x, y));
        }
    }
    const glm::vec3 corner = map.CellLocalPosition(0, 0);
    const float pitch = map.scale * map.distance;
    // Cell (0, 0) is the top left one. A whole pitch to its left, a whole pitch above it, and a
    // whole pitch below the last row all land off the board.
    EXPECT_FALSE(map.CellAtLocalPosition(corner + glm::vec3(-pitch, 0.f, 0.f)));
    EXPECT_FALSE(map.CellAtLocalPosition(corner + glm::vec3(0.f, pitch, 0.f)));
    EXPECT_FALSE(map.CellAtLocalPosition(map.CellLocalPosition(document.rows - 1, 0) - glm::vec3(0.f, pitch, 0.f)));
}

TEST_F(EditorSceneTest, AFileEditedByHandIsReloadedInPlace) {
    std::ofstream(folder.Path() / "Level007.xml") << LevelText({{"Move", "33"}});
    // Level 7 is already open, so asking for it again has to read the file anew instead of keeping
    // the document in memory.
    editor->inputField = "7";
    editor->ReLoad();
    EXPECT_EQ(editor->Document().move, 33);
    EXPECT_EQ(SceneLauncherBase::LevelInPlay()->matchMap->moveValue, 33);
}

TEST_F(EditorSceneTest, PlayingTakesTouchesThatPaintNothingAndEditingComesBackWhenTheBoardIsStill) {
    editor->ButtonPlay();
    ASSERT_TRUE(editor->Playing());
    ASSERT_TRUE(game.RunUntilIdle());
    const LevelDocument before = editor->Document();
    // A brush chosen during play must stay without effect: the tap goes to the board as a player's
    // touch and the document is unchanged.
    editor->SelectBrush(BrushNamed("Gap"));
    game.TapCell(0, 0);
    game.Step();
    EXPECT_EQ(editor->Document(), before);
    ASSERT_TRUE(game.RunUntilIdle());
    // The same button ends the play. The board is left to settle first, so editing is back at once
    // and touches no longer count as moves.
    editor->ButtonPlay();
    EXPECT_FALSE(editor->Playing());
    EXPECT_FALSE(SceneLauncherBase::LevelInPlay()->isTouchEffective);
}

TEST_F(EditorSceneTest, PlayingSpendsNoPreLevelToolChosenForAnotherLevel) {
    DataTool& tools = ManagerData::Instance()->dataTool;
    // The tool is stocked first, so that spending one would show as a lower count at the end.
    tools.ChangeToolValue(5, 3);
    const int before = tools.GetToolCount(5);
    // Asked as the Game scene is asked by a level's information panel, with a tool chosen.
    game.AskNext({.preLevelTools = {true, false, false}});
    game.OpenScene(SceneName::Editor);
    game.Step(2);
    // Opening the scene again builds a new editor, so the fixture's pointer must be looked up
    // afresh before it is used.
    editor = engine::GameObject::Find("/EditorScene")->GetComponent<SceneLauncherEditor>();
    editor->ButtonPlay();
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(tools.GetToolCount(5), before);
}

TEST_F(EditorSceneTest, WorkInProgressOutlivesTheSceneReloadThatEndsAPlay) {
    // Changes the move count without saving, so after the reload the new number can't have come
    // from the file.
    editor->ButtonMoves(5);
    const int moves = editor->Document().move;
    game.OpenScene(SceneName::Editor);
    game.Step(2);
    editor = engine::GameObject::Find("/EditorScene")->GetComponent<SceneLauncherEditor>();
    EXPECT_EQ(editor->Document().move, moves);
    EXPECT_NE(editor->Status().find("not saved"), std::string::npos) << editor->Status();
}

TEST_F(EditorSceneTest, ASaveThatCannotBeWrittenSaysSoAndLeavesTheFileAsItWas) {
    const std::filesystem::path file = folder.Path() / "Level007.xml";
    const LevelDocument before = ReadBack(file);
    editor->ButtonMoves(3);
    // A directory stands where the save would write its file, and having something in it, it can't
    // be cleared by a plain remove either. The save has to fail before it touches the level file.
    std::filesystem::create_directory(folder.Path() / "Level007.xml.part");
    std::filesystem::create_directory(folder.Path() / "Level007.xml.part" / "blocker");
    editor->ButtonSave();
    EXPECT_NE(editor->Status().find("not saved"), std::string::npos) << editor->Status();
    EXPECT_EQ(ReadBack(file), before);
}
}  // namespace
