#pragma once
#include <gtest/gtest.h>

#include "game/board/ItemBase.h"
#include "game/match/MatchController.h"
#include "game/scenes/SceneLauncherBase.h"
#include "support/GameHarness.h"

// A game whose board the test reads cell by cell; the piece and the bomb tests build on it.
class BoardTest : public ::testing::Test {
protected:
    GameHarness game;

    MatchController& Controller() { return *SceneLauncherBase::LevelInPlay(); }
    ItemBase* At(int x, int y) { return Controller().itemList(x, y); }
    template <class T>
    T* PieceAt(int x, int y) {
        return dynamic_cast<T*>(At(x, y));
    }
};
