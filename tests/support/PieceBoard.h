#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/board/ItemBase.h"
#include "game/board/SlotBase.h"
#include "game/data/ManagerData.h"
#include "game/match/MatchController.h"
#include "game/match/UITarget.h"
#include "game/types/SceneName.h"
#include "support/GameHarness.h"

// A level whose map is one text row per board row, cells separated by spaces: "1".."6" a plain
// piece of that colour, "L1" a line bomb of colour 1, "." a gap, "_" an empty cell, and any other
// piece as its level code "type*value" ("5*3" a box of three layers).
inline std::string PieceLevel(const std::vector<std::string>& rows, const std::string& goals,
                              const std::string& colours = "3") {
    std::string map;
    std::size_t columns = 0;
    for (const std::string& row : rows) {
        std::istringstream cells(row);
        std::string c;
        columns = 0;
        while (cells >> c) {
            ++columns;
            if (!map.empty()) map += ",";
            if (c == ".") map += "0*0-0*0";
            else if (c == "_") map += "1*0-0*0";
            else if (c == "L1") map += "1*0-2*11";
            else if (c.find('*') != std::string::npos) map += "1*0-" + c;
            else map += "1*0-1*" + c;
        }
    }
    return "<LevelData><Move>20</Move><NormalItemColor>" + colours +
           "</NormalItemColor><ResetItem>1*0</ResetItem><Goal>" + goals + "</Goal><MapSize>" +
           std::to_string(rows.size()) + "," + std::to_string(columns) + "</MapSize><Map>" + map + "</Map></LevelData>";
}

class PieceBoardTest : public ::testing::Test {
protected:
    GameHarness game;

    // Opens the level and plays its opening until the board accepts touches.
    MatchController& Open(const std::vector<std::string>& rows, const std::string& goals = "1*1*99",
                          const std::string& colours = "3") {
        game.WriteLevel(1, PieceLevel(rows, goals, colours));
        ManagerData::Instance()->dataLevel.currentLevelIndex = 1;
        game.OpenScene(SceneName::Game);
        game.Step(1);
        EXPECT_TRUE(game.RunUntilIdle());
        return Controller();
    }
    MatchController& Controller() { return *MatchController::Instance.Get(); }
    ItemBase* At(int x, int y) { return Controller().itemList(x, y); }
    template <class T>
    T* PieceAt(int x, int y) {
        return dynamic_cast<T*>(At(x, y));
    }
    // The picture a piece shows on its own object.
    std::string PictureAt(int x, int y) {
        const auto* sprite = At(x, y)->gameObject->GetComponent<engine::SpriteRenderer>();
        return sprite ? sprite->sprite : "";
    }
    // Counted so far towards the level's first goal.
    int GoalDone() { return Controller().uITarget->targetValue.at(0); }
    TargetType GoalKind() { return Controller().uITarget->targetType.at(0); }

    // Resolves the move that a hit outside a tap has started, as a tool's does.
    void Resolve() {
        Controller().StartCoroutine(Controller().OnMatchEnd(0.f));
        EXPECT_TRUE(game.RunUntilIdle());
    }
    void Tap(int x, int y) {
        game.TapCell(x, y);
        EXPECT_TRUE(game.RunUntilIdle());
    }
};
