#pragma once
#include <string>

#include "game/data/ManagerData.h"
#include "game/match/MatchController.h"
#include "game/scenes/SceneLauncherBase.h"
#include "game/types/SceneName.h"
#include "support/GameHarness.h"

// A 5 x 5 level of rows of one colour (every row a group) with the given goals, moves and score.
inline std::string GoalLevel(const std::string& goals, int moves = 10, int score = 1000) {
    std::string map;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            map += std::string(map.empty() ? "" : ",") + "1*0-1*" + std::to_string(row % 3 + 1);
    return "<LevelData><Move>" + std::to_string(moves) + "</Move><Score>" + std::to_string(score) +
           "</Score><NormalItemColor>1,2,3</NormalItemColor><ResetItem>1*0</ResetItem><Goal>" + goals +
           "</Goal><MapSize>5,5</MapSize><Map>" + map + "</Map></LevelData>";
}

// Opens the Game scene on that level as level `levelIndex` and answers its controller.
inline MatchController& OpenGoalLevel(GameHarness& game, const std::string& goals, int moves = 10, int score = 1000,
                                      int levelIndex = 1) {
    game.WriteLevel(levelIndex, GoalLevel(goals, moves, score));
    ManagerData::Instance()->dataLevel.currentLevelIndex = levelIndex;
    game.OpenScene(SceneName::Game);
    game.Step(1);
    return *SceneLauncherBase::LevelInPlay();
}
