#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/types/ItemType.h"
#include "game/types/SlotType.h"

// A new-piece entry of the cycle: type*value.
struct LevelItemEntry {
    ItemType type;
    int value;

    friend bool operator==(const LevelItemEntry&, const LevelItemEntry&) = default;
};

// A forced or capped new-piece entry: type*value*maximum.
struct LevelCappedItemEntry {
    ItemType type;
    int value;
    int countMax;

    friend bool operator==(const LevelCappedItemEntry&, const LevelCappedItemEntry&) = default;
};

// A goal: clear `count` pieces (or bubbles) of the kind that type and value name.
struct LevelGoalEntry {
    ItemType type;
    int value;
    int count;

    friend bool operator==(const LevelGoalEntry&, const LevelGoalEntry&) = default;
};

// One map entry: the cell and the piece standing in it at the start.
struct LevelCell {
    SlotType slotType;
    int slotValue;
    ItemType itemType;
    int itemValue;

    friend bool operator==(const LevelCell&, const LevelCell&) = default;
};

// Where a level document is malformed: the element and what is wrong with it.
struct LevelDocumentError {
    std::string element;
    std::string fault;

    // One log line: "Level007: <Map> cell 12 (row 1, column 3): no '-' between slot and piece".
    std::string Describe(std::string_view sourceName) const;
};

struct LevelDocument;
using LevelDocumentResult = std::variant<LevelDocument, LevelDocumentError>;

// Everything a level document says, read in full and checked, so that nothing later meets a
// half-read level.
struct LevelDocument {
    static constexpr int defaultScore = 1000;
    // What a level author can mean; anything beyond is refused at load, since the board, the goal
    // display and the step bonus would only choke on it.
    static constexpr int moveMin = 1;
    static constexpr int moveMax = 999;
    static constexpr int scoreMin = 1;
    static constexpr int goalCountMax = 16;
    static constexpr int sideMax = 32;

    int move = 0;
    int score = defaultScore;
    std::vector<int> normalItemColor;
    std::vector<LevelItemEntry> resetItem;
    std::vector<LevelCappedItemEntry> forceResetItem;
    std::vector<LevelCappedItemEntry> forceRandomResetItem;
    std::vector<LevelGoalEntry> goal;
    int rows = 0;
    int columns = 0;
    // rows x columns entries, row-major, row 0 at the top.
    std::vector<LevelCell> cells;

    friend bool operator==(const LevelDocument&, const LevelDocument&) = default;

    bool Contains(int x, int y) const { return x >= 0 && x < rows && y >= 0 && y < columns; }
    const LevelCell& Cell(int x, int y) const { return cells[static_cast<std::size_t>(x * columns + y)]; }
    LevelCell& Cell(int x, int y) { return cells[static_cast<std::size_t>(x * columns + y)]; }

    // Never throws; any fault in the text comes back as the error.
    static LevelDocumentResult Parse(std::string_view text);
    // The document as a level file, laid out as the shipped ones are (one map row per line); Parse
    // reads back an equal document.
    std::string ToText() const;
};
