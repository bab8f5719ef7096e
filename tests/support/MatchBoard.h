#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/board/ItemBase.h"
#include "game/data/ManagerData.h"
#include "game/match/MatchController.h"
#include "game/scenes/SceneLauncherBase.h"
#include "game/types/SceneName.h"
#include "support/GameHarness.h"

// A level whose map is drawn one text row per board row, one character per cell:
//   '.' a gap, '_' an ordinary cell left empty, '1'..'6' a piece of that colour, 'o' one of random
//   colour, 'a'..'f' a bubble cell holding a piece of colour 1..6, 'L' 'R' 'C' 'K' a line, row,
//   circle or colour bomb of colour 1.
// Twenty moves and a goal of 99 pieces of colour 1; the new-piece elements as the document writes them.
class MatchLevel {
public:
    explicit MatchLevel(std::vector<std::string> boardRows) : rows(std::move(boardRows)) {}

    MatchLevel& Colours(std::string value) { return Set(colours, std::move(value)); }
    MatchLevel& ResetItem(std::string value) { return Set(resetItem, std::move(value)); }
    MatchLevel& ForceResetItem(std::string value) { return Set(forceResetItem, std::move(value)); }
    MatchLevel& ForceRandomResetItem(std::string value) { return Set(forceRandomResetItem, std::move(value)); }

    std::string Document() const {
        std::string map;
        for (const std::string& row : rows) {
            for (const char c : row) {
                if (!map.empty()) map += ",";
                map += Cell(c);
            }
        }
        std::string text = "<LevelData><Move>20</Move><NormalItemColor>" + colours + "</NormalItemColor><ResetItem>" +
                           resetItem + "</ResetItem>";
        if (!forceResetItem.empty()) text += "<ForceResetItem>" + forceResetItem + "</ForceResetItem>";
        if (!forceRandomResetItem.empty())
            text += "<ForceRandomResetItem>" + forceRandomResetItem + "</ForceRandomResetItem>";
        return text + "<Goal>1*1*99</Goal><MapSize>" + std::to_string(rows.size()) + "," +
               std::to_string(rows.front().size()) + "</MapSize><Map>" + map + "</Map></LevelData>";
    }

private:
    std::vector<std::string> rows;
    std::string colours = "1,2,3,4";
    std::string resetItem = "1*0";
    std::string forceResetItem;
    std::string forceRandomResetItem;

    MatchLevel& Set(std::string& field, std::string value) {
        field = std::move(value);
        return *this;
    }

    static std::string Cell(char c) {
        switch (c) {
            case '.': return "0*0-0*0";
            case '_': return "1*0-0*0";
            case 'o': return "1*0-1*0";
            case 'L': return "1*0-2*11";
            case 'R': return "1*0-2*21";
            case 'C': return "1*0-2*31";
            case 'K': return "1*0-2*41";
            default: break;
        }
        if (c >= 'a' && c <= 'f') return "2*0-1*" + std::to_string(c - 'a' + 1);
        return std::string("1*0-1*") + c;
    }
};

// Opens the level as level `levelIndex` in the Game scene and plays the opening sequence until the
// board accepts touches.
inline MatchController& PlayLevel(GameHarness& game, const MatchLevel& level, int levelIndex = 10) {
    game.WriteLevel(levelIndex, level.Document());
    ManagerData::Instance()->dataLevel.currentLevelIndex = levelIndex;
    game.OpenScene(SceneName::Game);
    game.Step(1);
    MatchController& controller = *SceneLauncherBase::LevelInPlay();
    game.RunUntilIdle();
    return controller;
}

// The colours of the board, one text row per board row: '.' for anything but an ordinary piece.
inline std::vector<std::string> Colours(const MatchController& controller) {
    std::vector<std::string> rows;
    for (int x = 0; x < controller.itemList.Rows(); ++x) {
        std::string row;
        for (int y = 0; y < controller.itemList.Columns(); ++y) {
            const ItemBase* item = controller.itemList(x, y);
            row += item->ItemType == ItemType::ItemNormal ? static_cast<char>('0' + item->Value) : '.';
        }
        rows.push_back(row);
    }
    return rows;
}
