/*
 * Vets the text of a level in stages and gives back the first fault as one line, or nothing when
 * every stage passes. The text is parsed first, since all later checks read the parsed document.
 * One pass over the cells then gathers the piece kinds and counts the bubbles; the kinds are
 * matched against the registered templates and, with the bubble count, used again for the goals at
 * the end.
 */
#include "tools/levelgen/LevelCheck.h"

#include <algorithm>
#include <set>
#include <variant>

#include "engine/services/Resources.h"
#include "game/board/LevelDocument.h"
#include "game/match/GoalReach.h"
#include "game/scenes/Registry.h"
#include "game/types/EnumNames.h"
#include "game/types/LockedItem.h"

namespace {

// The pieces this build of the game has are the templates it registers.
bool HasTemplate(ItemType type) {
    RegisterGame();
    return engine::Resources::HasTemplate("Prefab/Item/" + std::string(EnumName(type)));
}

}  // namespace

std::optional<std::string> CheckLevelDocument(std::string_view text) {
    const LevelDocumentResult parsed = LevelDocument::Parse(text);
    if (const auto* error = std::get_if<LevelDocumentError>(&parsed)) return error->Describe("the level");
    const LevelDocument& document = std::get<LevelDocument>(parsed);

    // A set, so each kind is looked up once, and of several missing kinds the lowest in the set's
    // order is reported.
    std::set<ItemType> kinds;
    int bubbles = 0;
    for (const LevelCell& cell : document.cells) {
        if (cell.slotType == SlotType::SlotBubble) ++bubbles;
        kinds.insert(cell.itemType);
        // The value without its last digit picks the piece under the lock: 23 looks up 2. That
        // piece needs a template as well.
        if (cell.itemType == ItemType::ItemLock) kinds.insert(*LockedItemType(cell.itemValue / 10));
    }
    for (const LevelItemEntry& entry : document.resetItem) kinds.insert(entry.type);
    for (const LevelCappedItemEntry& entry : document.forceResetItem) kinds.insert(entry.type);
    for (const ItemType kind : kinds) {
        if (!HasTemplate(kind)) return "no piece " + std::string(EnumName(kind)) + " in this build of the game";
    }

    // Once every entry of the cycle is capped and the caps are reached, no new piece can be chosen.
    const bool allCapped = std::all_of(document.resetItem.begin(), document.resetItem.end(), [&](const auto& entry) {
        // Type and value must both match; a cap on another value of the same type leaves the entry
        // free.
        return std::any_of(document.forceRandomResetItem.begin(), document.forceRandomResetItem.end(),
                           [&](const auto& cap) { return cap.type == entry.type && cap.value == entry.value; });
    });
    // An empty cycle ends here too, as all_of holds for no entries.
    if (allCapped) return "every new piece is capped: the board would stop refilling";

    if (const std::vector<TargetType> unreachable = UnreachableGoals(document); !unreachable.empty())
        return "a goal of " + std::string(EnumName(unreachable.front())) + ", which nothing in the level delivers";
    for (const LevelGoalEntry& goal : document.goal) {
        if (goal.count < 1) return "a goal of " + std::to_string(goal.count) + " asks for nothing";
        // With 12 bubbles drawn, a goal of 15 passes only if fish are among the kinds gathered
        // above, be it on the board, under a lock or as new pieces.
        if (goal.type == ItemType::SlotBubble) {
            // Fish shoot new bubbles onto the board; without them, only those drawn can break.
            if (goal.count > bubbles && !kinds.contains(ItemType::ItemFish))
                return "a goal of " + std::to_string(goal.count) + " bubbles on a board of " + std::to_string(bubbles);
        }
    }
    return std::nullopt;
}
