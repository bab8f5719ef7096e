/*
 * Serialises a level document to XML text, settings first and the map last. ToText appends
 * everything to one string, while small helpers join list entries with commas, join the numbers of
 * an entry with '*' and wrap a finished value in its element. Kinds are written as the integers
 * ToInt gives, not as names.
 */
#include <string>

#include "game/board/LevelDocument.h"
#include "game/types/EnumNames.h"

namespace {

template <class Entry, class Write>
std::string List(const std::vector<Entry>& entries, Write write) {
    std::string text;
    for (const Entry& entry : entries) {
        // The comma goes in front of every entry but the first, so an empty list yields an empty
        // string and no list ends in a comma.
        if (!text.empty()) text += ',';
        text += write(entry);
    }
    return text;
}

std::string Pair(int type, int value) { return std::to_string(type) + "*" + std::to_string(value); }

std::string Capped(const LevelCappedItemEntry& entry) {
    return Pair(ToInt(entry.type), entry.value) + "*" + std::to_string(entry.countMax);
}

void Element(std::string& out, const char* name, const std::string& text) {
    out += "  <" + std::string(name) + ">" + text + "</" + name + ">\n";
}

}  // namespace

std::string LevelDocument::ToText() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LevelData>\n";
    Element(out, "Move", std::to_string(move));
    Element(out, "Score", std::to_string(score));
    Element(out, "NormalItemColor", List(normalItemColor, [](int colour) { return std::to_string(colour); }));
    Element(out, "ResetItem", List(resetItem, [](const LevelItemEntry& e) { return Pair(ToInt(e.type), e.value); }));
    // The two capped lists are left out altogether when empty, whereas ResetItem is written even
    // with no entries.
    if (!forceResetItem.empty()) Element(out, "ForceResetItem", List(forceResetItem, Capped));
    if (!forceRandomResetItem.empty()) Element(out, "ForceRandomResetItem", List(forceRandomResetItem, Capped));
    Element(out, "Goal", List(goal, [](const LevelGoalEntry& e) {
                return Pair(ToInt(e.type), e.value) + "*" + std::to_string(e.count);
            }));
    Element(out, "MapSize", std::to_string(rows) + "," + std::to_string(columns));
    out += "  <Map>\n";
    for (int x = 0; x < rows; ++x) {
        out += "    ";
        for (int y = 0; y < columns; ++y) {
            const LevelCell& cell = Cell(x, y);
            out += Pair(ToInt(cell.slotType), cell.slotValue) + "-" + Pair(ToInt(cell.itemType), cell.itemValue);
            // Commas run on across row ends, and only the map's last cell goes without: in a 2 x 2
            // map cell (0, 1) gets one, cell (1, 1) does not.
            if (x + 1 < rows || y + 1 < columns) out += ',';
        }
        out += '\n';
    }
    out += "  </Map>\n</LevelData>\n";
    return out;
}
