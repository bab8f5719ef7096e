#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/board/ItemBase.h"
#include "game/board/SlotBase.h"
#include "game/data/ManagerData.h"
#include "game/match/MatchController.h"
#include "game/types/SceneName.h"
#include "support/BoardTest.h"
#include "support/GameHarness.h"
#include "support/SpacedLevel.h"

// A level drawn as SpacedLevel draws it, with its own goals and new pieces of colour 3 unless told.
inline std::string PieceLevel(const std::vector<std::string>& rows, const std::string& goals,
                              const std::string& colours = "3") {
    return SpacedLevel(rows, goals, colours);
}

class PieceBoardTest : public BoardTest {
protected:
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
    // The picture a piece shows on its own object.
    std::string PictureAt(int x, int y) {
        const auto* sprite = At(x, y)->gameObject->GetComponent<engine::SpriteRenderer>();
        return sprite ? sprite->sprite : "";
    }
    // Counted so far towards the level's first goal.
    int GoalDone() { return Controller().rules->Goals().at(0).done; }
    TargetType GoalKind() { return Controller().rules->Goals().at(0).kind; }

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
