/*
 * Judges a whole map of levels for sameness and pace, and sums it up by chapter. The helpers
 * reduce a level to values that compare easily: an outline string, counts by kind, a set of named
 * things. CheckMapVariety and ChapterTable then hold those values against each other across
 * levels. Both need the levels in rising number order, because what counts as first met is decided
 * by position in the list. Faults come out grouped by check, not by level.
 */
#include "tools/levelgen/MapVariety.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>

#include "game/types/EnumNames.h"

namespace {
// Chapters count from 0 by (level - 1) / kChapter: level 20 falls in chapter 0 and level 21 in
// chapter 1.
constexpr int kChapter = 20;
constexpr int kShapesPerChapter = 8;
constexpr int kLevelsPerRecipeLine = 3;
// Counts within this share of each other, in percent, are the same to a player.
constexpr int kNearPercent = 10;

// The board's outline: a row of "x" and "." for each row.
std::string Outline(const LevelDocument& document) {
    std::string outline;
    for (int x = 0; x < document.rows; ++x) {
        for (int y = 0; y < document.columns; ++y)
            outline += document.cells[static_cast<std::size_t>(x * document.columns + y)].slotType == SlotType::SlotNull
                           ? '.'
                           : 'x';
        // The slash keeps the row width in the text: a full board of 2 rows by 3 gives "xxx/xxx/",
        // one of 3 rows by 2 gives "xx/xx/xx/".
        outline += '/';
    }
    return outline;
}

// Only the gaps are compared, so pieces and bubbles may stand unevenly. With 9 columns, columns 0
// to 3 are held against 8 to 5, and the middle column 4 needs no partner.
bool Mirrored(const LevelDocument& document) {
    for (int x = 0; x < document.rows; ++x)
        for (int y = 0; y < document.columns / 2; ++y) {
            const auto at = [&](int column) {
                return document.cells[static_cast<std::size_t>(x * document.columns + column)].slotType ==
                       SlotType::SlotNull;
            };
            if (at(y) != at(document.columns - 1 - y)) return false;
        }
    return true;
}

// How many of each kind stand on the board at the opening, a block counted once for its four cells.
std::map<ItemType, int> Obstacles(const LevelDocument& document) {
    std::map<ItemType, int> counts;
    for (const LevelCell& cell : document.cells)
        if (cell.itemType != ItemType::ItemNull && cell.itemType != ItemType::ItemNormal) ++counts[cell.itemType];
    // Bubbles are a type of slot, not of item, so the loop above does not see them. A board
    // without any gets no entry, so that Alike can compare the sizes of two maps.
    if (const int bubbles = static_cast<int>(std::count_if(
            document.cells.begin(), document.cells.end(), [](const LevelCell& cell) { return cell.slotType == SlotType::SlotBubble; })))
        counts[ItemType::SlotBubble] = bubbles;
    return counts;
}

// Multiplied out to stay in whole numbers: 20 and 18 give 200 <= 200 and are near, 20 and 17 give
// 300 and are not. Counts below 10 must be equal, since a difference of 1 makes 100 against at
// most 90.
bool Near(int a, int b) { return 100 * std::abs(a - b) <= kNearPercent * std::max(a, b); }

bool Alike(const MapLevel& a, const MapLevel& b) {
    if (Outline(a.document) != Outline(b.document) || a.document.goal.size() != b.document.goal.size()) return false;
    // Goals are paired by position, so the same goals in another order do not make two levels
    // alike.
    for (std::size_t goal = 0; goal < a.document.goal.size(); ++goal) {
        const LevelGoalEntry& one = a.document.goal[goal];
        const LevelGoalEntry& other = b.document.goal[goal];
        if (one.type != other.type || !Near(one.count, other.count)) return false;
    }
    const std::map<ItemType, int> one = Obstacles(a.document);
    const std::map<ItemType, int> other = Obstacles(b.document);
    if (one.size() != other.size()) return false;
    // Both maps are sorted by kind and equally long, so walking them in step pairs the same kinds
    // and j cannot run past its end.
    for (auto i = one.begin(), j = other.begin(); i != one.end(); ++i, ++j)
        if (i->first != j->first || !Near(i->second, j->second)) return false;
    return true;
}

std::string Name(int level) { return "level " + std::to_string(level); }

// Whether the playable cells make more than one piece.
bool Split(const LevelDocument& document) {
    // Each unseen playable cell starts a new part, and a flood fill over the four direct
    // neighbours marks the rest of it. Cells that touch only at a corner are in different parts.
    std::vector<bool> seen(document.cells.size(), false);
    int parts = 0;
    for (std::size_t start = 0; start < document.cells.size(); ++start) {
        if (seen[start] || document.cells[start].slotType == SlotType::SlotNull) continue;
        ++parts;
        std::vector<std::size_t> open{start};
        seen[start] = true;
        while (!open.empty()) {
            const int at = static_cast<int>(open.back());
            open.pop_back();
            const int x = at / document.columns, y = at % document.columns;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                // The cells lie in one flat list, so without this check a step right from the last
                // column would land in the first column of the next row.
                if (x + dx < 0 || y + dy < 0 || x + dx >= document.rows || y + dy >= document.columns) continue;
                const auto next = static_cast<std::size_t>((x + dx) * document.columns + y + dy);
                if (seen[next] || document.cells[next].slotType == SlotType::SlotNull) continue;
                // Marked when pushed rather than when taken, so a cell reached from two neighbours
                // is stacked once.
                seen[next] = true;
                open.push_back(next);
            }
        }
    }
    return parts > 1;
}

// The tens of the value give the tier: 34 / 10 is 3, a circle bomb. Values outside 30 to 49 count
// as line bombs.
std::string BombTier(int value) {
    switch (value / 10) {
        case 3: return "a circle bomb";
        case 4: return "a colour bomb";
        default: return "a line bomb";
    }
}

// Up to this level something new comes at least this often.
constexpr int kPaceUntil = 300;
constexpr int kMostLevelsWithNothingNew = 25;
}  // namespace

// The set folds repeats, so a thing is named once however many cells show it. Callers tell things
// apart by these texts, and CheckMapVariety compares with "a line bomb", so a changed wording must
// change there too.
std::vector<std::string> ThingsShown(const LevelDocument& document) {
    std::set<std::string> things;
    for (const LevelCell& cell : document.cells) {
        if (cell.itemType == ItemType::ItemBomb) things.insert(BombTier(cell.itemValue));
        else if (cell.itemType != ItemType::ItemNull && cell.itemType != ItemType::ItemNormal)
            things.insert(std::string(EnumName(cell.itemType)));
        if (cell.slotType == SlotType::SlotBubble) things.insert("bubbles");
    }
    const auto falls = [](const auto& entries) {
        return std::any_of(entries.begin(), entries.end(), [](const auto& entry) { return entry.type == ItemType::ItemBomb; });
    };
    if (falls(document.resetItem) || falls(document.forceResetItem)) things.insert("bombs falling in");
    if (document.normalItemColor.size() >= 6) things.insert("six colours");
    if (Split(document)) things.insert("a board in parts");
    return {things.begin(), things.end()};
}

// Takes the tuning numbers out, so that levels differing only in them share a design: "board a;
// moves 30; put egg 4" becomes "board a; put egg 4".
std::string RecipeDesign(const std::string& line) {
    static const std::regex kTuned(R"(;?\s*(moves|seed|score) [0-9]+)");
    std::string design = std::regex_replace(line, kTuned, "");
    // A tuned directive at the front leaves its separator behind: "moves 30; board a" is "; board
    // a" until this line. If nothing else is left, the whole text is erased.
    design.erase(0, design.find_first_not_of(" ;"));
    return design;
}

std::vector<std::string> CheckMapVariety(const std::vector<MapLevel>& levels) {
    std::vector<std::string> faults;
    // Each level named once, beside the first it repeats.
    for (std::size_t j = 1; j < levels.size(); ++j) {
        // Looks only at earlier levels and stops at the first match, so four equal levels give
        // three faults, each naming the first.
        for (std::size_t i = 0; i < j; ++i) {
            if (!Alike(levels[i], levels[j])) continue;
            faults.push_back(Name(levels[j].level) + " is the same as " + Name(levels[i].level) +
                             ": its board, goals and obstacles");
            break;
        }
    }

    std::map<std::string, std::vector<int>> byLine;
    for (const MapLevel& level : levels)
        if (!level.recipeLine.empty()) byLine[level.recipeLine].push_back(level.level);
    for (const auto& [line, made] : byLine) {
        if (static_cast<int>(made.size()) <= kLevelsPerRecipeLine) continue;
        std::string list;
        for (const int level : made) list += (list.empty() ? "" : ", ") + std::to_string(level);
        faults.push_back("one recipe line makes " + std::to_string(made.size()) + " levels (" + list + "): " + line);
    }

    // A chapter gets an entry only when the map has a level in it, so an empty one is not
    // reported. Level 45 gives 44 / 20 = 2, which is printed as 41-60.
    std::map<int, std::set<std::string>> shapes;
    // The first chapter teaches on a few plain boards; every later one must look its own.
    for (const MapLevel& level : levels)
        if (level.level > kChapter) shapes[(level.level - 1) / kChapter].insert(Outline(level.document));
    for (const auto& [chapter, outlines] : shapes)
        if (static_cast<int>(outlines.size()) < kShapesPerChapter)
            faults.push_back("levels " + std::to_string(chapter * kChapter + 1) + "-" +
                             std::to_string(chapter * kChapter + kChapter) + " have " +
                             std::to_string(outlines.size()) + " board shapes, fewer than " +
                             std::to_string(kShapesPerChapter));

    for (const MapLevel& level : levels) {
        if (!Mirrored(level.document)) faults.push_back(Name(level.level) + ": its board is not the same left and right");
        const auto& cells = level.document.cells;
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            const ItemType kind = cells[cell].itemType;
            // A normal piece, a bomb or no piece at all may share a cell with a bubble. The first
            // other piece is reported and ends the search, so a level gives at most one such
            // fault.
            if (cells[cell].slotType != SlotType::SlotBubble || kind == ItemType::ItemNormal ||
                kind == ItemType::ItemNull || kind == ItemType::ItemBomb)
                continue;
            faults.push_back(Name(level.level) + ": a " + std::string(EnumName(kind)) + " hides the bubble at row " +
                             std::to_string(cell / static_cast<std::size_t>(level.document.columns)) + ", column " +
                             std::to_string(cell % static_cast<std::size_t>(level.document.columns)));
            break;
        }
    }

    std::map<std::string, int> firstMet;
    std::vector<int> newAt;
    for (const MapLevel& level : levels) {
        bool somethingNew = !level.tutorial.empty();
        for (const std::string& thing : ThingsShown(level.document)) {
            // The emplace fails for a thing already met, so only its first level in the list goes
            // on. A tutorial makes a level new even when every thing on it is known.
            if (!firstMet.emplace(thing, level.level).second) continue;
            somethingNew = true;
            // The first levels' own groups of five show the first bombs.
            if (level.tutorial.empty() && thing != "a line bomb")
                faults.push_back(Name(level.level) + ": " + thing + " is first met here, with no tutorial");
        }
        if (somethingNew) newAt.push_back(level.level);
    }
    // A gap is judged when it starts before kPaceUntil, even if it ends beyond it. Stopping at the
    // first later start is right because newAt rises with the levels.
    for (std::size_t i = 1; i < newAt.size() && newAt[i - 1] < kPaceUntil; ++i)
        if (newAt[i] - newAt[i - 1] > kMostLevelsWithNothingNew)
            faults.push_back("nothing new from " + Name(newAt[i - 1] + 1) + " to " + Name(newAt[i] - 1));
    // The loop sees only gaps between two new levels, so the stretch after the last one is
    // measured here: 270 leaves 30 and is reported, 280 leaves 20 and passes.
    if (!newAt.empty() && kPaceUntil - newAt.back() > kMostLevelsWithNothingNew)
        faults.push_back("nothing new after " + Name(newAt.back()));
    return faults;
}

std::vector<std::string> ChapterTable(const std::vector<MapLevel>& levels) {
    std::map<int, std::set<std::string>> shapes;
    std::map<int, std::vector<std::string>> news;
    std::set<std::string> met;
    for (const MapLevel& level : levels) {
        const int chapter = (level.level - 1) / kChapter;
        shapes[chapter].insert(Outline(level.document));
        std::string shown;
        // The insert succeeds once per thing over the whole table, so each is listed in the
        // chapter that first shows it.
        for (const std::string& thing : ThingsShown(level.document))
            if (met.insert(thing).second) shown += (shown.empty() ? "" : ", ") + thing;
        if (!level.tutorial.empty()) shown += (shown.empty() ? "" : ", ") + ("taught by " + level.tutorial);
        if (!shown.empty()) news[chapter].push_back(std::to_string(level.level) + " " + shown);
    }
    std::vector<std::string> table;
    for (const auto& [chapter, outlines] : shapes) {
        std::string line = std::to_string(chapter * kChapter + 1) + "-" + std::to_string(chapter * kChapter + kChapter);
        // Pads the range to a fixed width so that the columns line up; a longer text would be cut.
        line.resize(10, ' ');
        line += std::to_string(outlines.size()) + " shapes; new: ";
        std::string list;
        // Indexing adds an empty list for a chapter with nothing new, which prints as "-".
        for (const std::string& item : news[chapter]) list += (list.empty() ? "" : "; ") + item;
        table.push_back(line + (list.empty() ? "-" : list));
    }
    return table;
}
