#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/board/LevelDocument.h"
#include "game/types/ItemType.h"

class LevelBoard;

// The data of the level being played, read from its level document, and the board built from it.
class MatchLevelMap {
public:
    // Local scale of every cell: the longer side of the board always spans the same width.
    float scale = 1.f;
    // Position in the new-piece cycle.
    int getItemTypeIndex = 0;
    // Spacing of cell centres before scaling.
    float distance = 0.85f;
    // Per column, the row of the topmost and of the bottommost cell that is not a gap (0 for a
    // column of gaps only).
    std::vector<int> topX;
    std::vector<int> bottomX;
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
    // Where the editor reads and writes the level's file.
    static std::string EditorFilePath(int levelIndex);

    // Reads the level's document: a content resource in the Game scene, a file of the editor folder
    // elsewhere. False, with one log line, when it cannot be read or is malformed; then nothing of
    // this map has changed. The controller builds the board from Document() next.
    bool InitLevel(int levelIndex);
    bool InitLevelFrom(std::string_view text, std::string_view sourceName);
    // Takes a document already read, as the editor holds it.
    void InitLevelFrom(LevelDocument levelDocument);
    // Where the document names a kind that has no template ("<Map> cell 3: Prefab/Item/ItemFoo"), or
    // nothing when its board can be built.
    static std::optional<std::string> MissingTemplate(const LevelDocument& levelDocument);
    // Builds the board of the document on `controller` from pooled cells and pieces.
    // False, with one log line, when a kind it names has no template; then nothing is taken.
    bool InitItemAndSlot(LevelBoard& controller, const LevelDocument& rootNode);

    // Where the cell at (x, y) of the board last built stands inside the controller, which the board
    // is centred on.
    glm::vec3 CellLocalPosition(int x, int y) const;
    // The cell (row, column) of the board last built under a point inside the controller, or nothing
    // when the point lies off the board.
    std::optional<glm::ivec2> CellAtLocalPosition(glm::vec3 local) const;

    // The parsed document of the last level read, for building the board.
    const LevelDocument& Document() const { return document; }

    // A colour drawn from the level's colours, for the pieces whose colour 0 means any of them.
    int RandomNormalItemColor() const;

    // Counts the candidate against every cap it matches; false once one of them is exceeded.
    bool CanGetForceRandomResetItem(ItemType itemType, int itemValue);

private:
    LevelDocument document;
    // The size of the board last built.
    int rows = 0;
    int columns = 0;
};
