/*
 * Scores the bot's choices by what they would do for the level's open goals. The constructor
 * copies the goals and their outstanding counts once, so an object describes the moment it was
 * built, while pieces, slots and bubbles are read live from the controller. Open tells what is
 * left for a goal kind, and Wanted and BubbleWanted turn that into yes or no. GroupBonus and
 * BlastWorth then add up the weights below, so a tap on a group and a bomb fired alone are
 * measured on one scale.
 */
#include "app/SimBotGoals.h"

#include <algorithm>

#include "game/board/ItemBase.h"
#include "game/board/SlotBubble.h"
#include "game/bombs/ItemBomb.h"
#include "game/match/MatchController.h"
#include "game/types/BombType.h"
#include "game/types/LockedItem.h"

namespace {
constexpr glm::ivec2 kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// What a group must hold to leave a bomb.
constexpr std::size_t kBombGroup = 5;

// Per piece or cell that counts for an open goal.
constexpr int kWantedColour = 1;
constexpr int kWantedObstacle = 6;
constexpr int kWantedBubble = 3;
constexpr int kNewBomb = 4;
constexpr int kBombBeside = 4;
// A light down to its last layer or an open flower goes back if the next move leaves it alone.
constexpr int kFinishOff = 6;

bool GoesBackIfLeft(const ItemBase* item) {
    return (item->ItemType == ItemType::ItemLight && item->Value == 1) ||
           (item->ItemType == ItemType::ItemFlower && item->Value == 2);
}

bool IsBomb(const ItemBase* item) { return item->ItemType == ItemType::ItemBomb; }

// The goal kind the piece counts for when a hit clears it, or when what it leaves is cleared.
TargetType ReportedKind(const ItemBase* item) {
    // Coloured balls, coloured boxes and honey boxes count under another type's kind, and a lock
    // counts for the piece it holds, found from Value / 10. A lock whose Value gives no such piece
    // falls back to its own kind below.
    switch (item->ItemType) {
        case ItemType::ItemBallColor: return LevelRules::GoalKind(ItemType::ItemBallNormal, 0);
        case ItemType::ItemBoxColor: return LevelRules::GoalKind(ItemType::ItemBoxNormal, 0);
        case ItemType::ItemHoneyBox: return LevelRules::GoalKind(ItemType::ItemHoney, 0);
        case ItemType::ItemLock:
            if (const auto locked = LockedItemType(item->Value / 10)) return LevelRules::GoalKind(*locked, 0);
            break;
        default: break;
    }
    return LevelRules::GoalKind(item->ItemType, item->Value);
}
}  // namespace

SimBotGoals::SimBotGoals(const MatchController& controller) : controller_(controller) {
    if (const LevelRules* rules = controller.rules.get()) {
        for (const LevelRules::Goal& goal : rules->Goals()) {
            kinds_.push_back(goal.kind);
            // An overshot goal counts as 0, not as a negative that would eat into another goal of
            // the same kind: 12 done of 10 leaves 0.
            left_.push_back(std::max(0, goal.target - goal.done));
        }
    }
}

int SimBotGoals::Open(TargetType kind) const {
    int open = 0;
    // Sums over all goals, since two may share a kind. Without rules the lists are empty and the
    // answer is 0.
    for (std::size_t i = 0; i < kinds_.size(); ++i)
        if (kinds_[i] == kind) open += left_[i];
    return open;
}

bool SimBotGoals::Wanted(const ItemBase* item) const {
    // Plain pieces are left to GroupBonus and StruckWorth, which weigh them by colour.
    if (item->ItemType == ItemType::ItemNull || item->ItemType == ItemType::ItemNormal || IsBomb(item)) return false;
    return Open(ReportedKind(item)) > 0;
}

bool SimBotGoals::BubbleWanted(glm::ivec2 at) const {
    const auto* bubble = dynamic_cast<const SlotBubble*>(controller_.slotList(at.x, at.y));
    return bubble && !bubble->isBubbleBroken && Open(TargetType::TargetSlotBubble) > 0;
}

// The group must not be empty, as its first cell gives the colour. Example: 5 pieces with 3 of
// that colour still asked for, and no obstacle or bubble around, give 3 + 4 = 7; a bomb beside the
// tapped cell makes it 11.
int SimBotGoals::GroupBonus(const std::vector<glm::ivec2>& group, TakesAHit takesAHit) const {
    const BoardGrid<ItemBase*>& items = controller_.itemList;
    const int colour = items(group.front().x, group.front().y)->Value;
    const int size = static_cast<int>(group.size());
    int bonus = kWantedColour * std::min(size, Open(LevelRules::GoalKind(ItemType::ItemNormal, colour)));
    std::vector<const ItemBase*> counted;
    for (const glm::ivec2 at : group) {
        if (BubbleWanted(at)) bonus += kWantedBubble;
        for (const glm::ivec2 step : kNeighbours) {
            const glm::ivec2 next = at + step;
            if (!items.Contains(next.x, next.y)) continue;
            const ItemBase* other = items(next.x, next.y);
            // An obstacle is counted once, however many cells of the group it touches.
            if (!takesAHit(other, colour) || !Wanted(other) ||
                std::find(counted.begin(), counted.end(), other) != counted.end())
                continue;
            counted.push_back(other);
            bonus += kWantedObstacle + (GoesBackIfLeft(other) ? kFinishOff : 0);
        }
    }
    if (group.size() >= kBombGroup) {
        bonus += kNewBomb;
        // BombCell falls back to the first cell when none touches a bomb, so the neighbours are
        // looked at again before the extra is given. One bomb beside is enough; more add nothing.
        const glm::ivec2 cell = BombCell(group);
        for (const glm::ivec2 step : kNeighbours) {
            const glm::ivec2 next = cell + step;
            if (items.Contains(next.x, next.y) && IsBomb(items(next.x, next.y))) {
                bonus += kBombBeside;
                break;
            }
        }
    }
    return bonus;
}

glm::ivec2 SimBotGoals::BombCell(const std::vector<glm::ivec2>& group) const {
    const BoardGrid<ItemBase*>& items = controller_.itemList;
    if (group.size() < kBombGroup) return group.front();
    for (const glm::ivec2 at : group) {
        for (const glm::ivec2 step : kNeighbours) {
            const glm::ivec2 next = at + step;
            if (items.Contains(next.x, next.y) && IsBomb(items(next.x, next.y))) return at;
        }
    }
    return group.front();
}

// A plain piece is worth 1, or 2 if its colour is asked for; a wanted obstacle 6, or 12 if it
// would go back when left. Other cells give only the bubble's 3, if there is one.
int SimBotGoals::StruckWorth(glm::ivec2 at) const {
    const ItemBase* item = controller_.itemList(at.x, at.y);
    int worth = BubbleWanted(at) ? kWantedBubble : 0;
    if (item->ItemType == ItemType::ItemNormal) {
        return worth + 1 + (Open(LevelRules::GoalKind(ItemType::ItemNormal, item->Value)) > 0 ? kWantedColour : 0);
    }
    if (!Wanted(item)) return worth;
    return worth + kWantedObstacle + (GoesBackIfLeft(item) ? kFinishOff : 0);
}

int SimBotGoals::BlastWorth(glm::ivec2 at) const {
    const BoardGrid<ItemBase*>& items = controller_.itemList;
    const auto* bomb = dynamic_cast<const ItemBomb*>(items(at.x, at.y));
    if (!bomb) return 0;
    std::vector<glm::ivec2> struck;
    // x runs over the rows and y over the columns, so BombLine strikes the cells that share the
    // bomb's x and BombRow those that share its y. The circle is a 3 x 3 block cut off at the
    // edge: 4 cells in a corner.
    switch (static_cast<BombType>(bomb->bombType)) {
        case BombType::BombLine:
            for (int y = 0; y < items.Columns(); ++y) struck.emplace_back(at.x, y);
            break;
        case BombType::BombRow:
            for (int x = 0; x < items.Rows(); ++x) struck.emplace_back(x, at.y);
            break;
        case BombType::BombCircle:
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (items.Contains(at.x + dx, at.y + dy)) struck.emplace_back(at.x + dx, at.y + dy);
            break;
        default:
            for (int x = 0; x < items.Rows(); ++x)
                for (int y = 0; y < items.Columns(); ++y)
                    if (items(x, y)->ItemType == ItemType::ItemNormal && items(x, y)->Value == bomb->Value)
                        struck.emplace_back(x, y);
            break;
    }
    int worth = 0;
    for (const glm::ivec2 cell : struck) worth += StruckWorth(cell);
    return worth;
}
