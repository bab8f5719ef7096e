#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/board/LevelDocument.h"
#include "game/frame/ItemType.h"

// The data of the level being played, read from its level document.
class MatchLevelMap {
public:
    int moveValue = 0;
    int targetScore = LevelDocument::defaultScore;
    std::vector<int> normalItemColor;
    std::vector<int> resetItemValue;
    std::vector<ItemType> resetItemType;
    std::vector<int> targetItemValue;
    std::vector<ItemType> resetForceItemType;
    std::vector<int> resetForceItemValue;
    std::vector<int> resetForceItemCount;
    std::vector<int> resetForceItemCountMax;
    std::vector<ItemType> resetForceRandomItemType;
    std::vector<int> resetForceRandomItemValue;
    std::vector<int> resetForceRandomItemCount;
    std::vector<int> resetForceRandomItemCountMax;
    std::vector<ItemType> targetItemType;
    std::vector<int> targetItemCountValue;

    // "Level" and the number in at least three digits: Level007, Level125, Level1000.
    static std::string LevelFileName(int levelIndex);

    // The folder the levels are read from outside the Game scene; empty means the shipped levels.
    static void SetEditorDir(std::string dir);

    // Reads the level's document: a content resource in the Game scene, a file of the editor folder
    // elsewhere. False, with one log line, when it cannot be read or is malformed; then nothing of
    // this map has changed.
    bool InitLevel(int levelIndex);
    bool InitLevelFrom(std::string_view text, std::string_view sourceName);

    // The parsed document of the last level read, for building the board.
    const LevelDocument& Document() const { return document; }

    // Counts the candidate against every cap it matches; false once one of them is exceeded.
    bool CanGetForceRandomResetItem(ItemType itemType, int itemValue);

private:
    LevelDocument document;
};
