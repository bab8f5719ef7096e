#pragma once
#include <string>
#include <vector>

#include "game/match/MatchController.h"
#include "game/scenes/SceneLauncherBase.h"
#include "game/types/SceneName.h"
#include "support/GameHarness.h"

// A level document whose map is drawn one text row per board row, one character per cell:
//   '.' a gap, 'o' an ordinary cell with a piece of random colour, '1'..'6' one of that colour,
//   'b' a bubble cell with a piece of random colour, '_' an ordinary cell left empty (ItemNull),
//   'L' a line bomb of colour 1.
inline std::string BoardLevel(const std::vector<std::string>& rows, const std::string& colours = "1,2,3,4") {
    std::string map;
    for (const std::string& row : rows) {
        for (const char c : row) {
            if (!map.empty()) map += ",";
            if (c == '.') map += "0*0-0*0";
            else if (c == 'o') map += "1*0-1*0";
            else if (c == 'b') map += "2*0-1*0";
            else if (c == '_') map += "1*0-0*0";
            else if (c == 'L') map += "1*0-2*11";
            else map += std::string("1*0-1*") + c;
        }
    }
    return "<LevelData><Move>20</Move><NormalItemColor>" + colours +
           "</NormalItemColor><ResetItem>1*0</ResetItem><Goal>1*1*10</Goal><MapSize>" + std::to_string(rows.size()) +
           "," + std::to_string(rows.front().size()) + "</MapSize><Map>" + map + "</Map></LevelData>";
}

// Opens the Game scene on that board as level 1 and answers its controller once it is built.
inline MatchController& OpenBoard(GameHarness& game, const std::vector<std::string>& rows,
                                  const std::string& colours = "1,2,3,4") {
    game.WriteLevel(1, BoardLevel(rows, colours));
    game.OpenScene(SceneName::Game);
    game.Step(1);
    return *SceneLauncherBase::LevelInPlay();
}
