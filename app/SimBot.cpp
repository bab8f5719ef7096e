#include "app/SimBot.h"

#include <algorithm>
#include <vector>

#include "app/SimBotGoals.h"
#include "engine/core/BoxCollider.h"
#include "game/board/ItemBase.h"
#include "game/match/MatchController.h"
#include "game/pieces/ItemBlock.h"
#include "game/pieces/ItemSodaBox.h"

namespace {
// A level has far fewer moves than this; more taps mean the taps do nothing.
constexpr int kMaxTaps = 1000;
constexpr glm::ivec2 kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// A tutorial step leaves only its own pieces touchable.
bool Touchable(const ItemBase* item) {
    const auto* collider = item->GetComponent<engine::BoxCollider>();
    return collider && collider->IsEnabled();
}

bool IsBomb(const ItemBase* item) { return item->ItemType == ItemType::ItemBomb; }

// The cells of the group of plain pieces that `start` belongs to, marked as seen.
std::vector<glm::ivec2> Group(const BoardGrid<ItemBase*>& items, glm::ivec2 start, std::vector<bool>& seen) {
    const ItemBase* first = items(start.x, start.y);
    std::vector<glm::ivec2> open{start};
    std::vector<glm::ivec2> group;
    seen[static_cast<std::size_t>(start.x * items.Columns() + start.y)] = true;
    while (!open.empty()) {
        const glm::ivec2 at = open.back();
        open.pop_back();
        group.push_back(at);
        for (const glm::ivec2 step : kNeighbours) {
            const glm::ivec2 next = at + step;
            if (!items.Contains(next.x, next.y)) continue;
            const ItemBase* other = items(next.x, next.y);
            const auto index = static_cast<std::size_t>(next.x * items.Columns() + next.y);
            if (seen[index] || other->ItemType != ItemType::ItemNormal || other->Value != first->Value) continue;
            seen[index] = true;
            open.push_back(next);
        }
    }
    return group;
}

bool HoldsBottle(const ItemSodaBox& box, int colour) {
    const auto& shown = static_cast<const ItemSodaBox*>(box.targetItem)->isShowSodaBottle;
    return colour >= 1 && colour <= ItemSodaBox::kBottles && shown[static_cast<std::size_t>(colour - 1)];
}

// Whether a match of `colour` beside the piece would do it any good: plain pieces, bombs and the
// kinds only blasts reach take nothing from it, nor do coloured kinds of another colour.
bool TakesAHit(const ItemBase* item, int colour) {
    switch (item->ItemType) {
        case ItemType::ItemNull:
        case ItemType::ItemNormal:
        case ItemType::ItemBomb:
        case ItemType::ItemBoxIron:
        case ItemType::ItemMonster:
        case ItemType::ItemFish:
        case ItemType::ItemIceCream1X1:
        case ItemType::ItemIceCream2X2: return false;
        case ItemType::ItemBallColor:
        case ItemType::ItemBoxColor: return item->Value == colour;
        case ItemType::ItemEgg: return item->Value == 0 || item->Value == colour;
        case ItemType::ItemBear: return false;
        case ItemType::ItemSodaBox: return HoldsBottle(static_cast<const ItemSodaBox&>(*item), colour);
        default: return true;
    }
}

bool IsIceCream(ItemType kind) { return kind == ItemType::ItemIceCream1X1 || kind == ItemType::ItemIceCream2X2; }

// Empty places under the ice cream standing at (x, y), down its column: rows already cleared for it.
int OpenRowsUnder(const BoardGrid<ItemBase*>& items, int x, int y) {
    int open = 0;
    for (int below = x + 1; below < items.Rows(); ++below) open += items(below, y)->ItemType == ItemType::ItemNull;
    return open;
}

// Ice creams come down as the cells under them go: each piece of the group below one brings it a row
// nearer the bottom. A big one drops only as far as both its columns are cleared, so its column that
// lags behind is worth more than the other.
int IceCreamWorth(const BoardGrid<ItemBase*>& items, const std::vector<glm::ivec2>& group) {
    constexpr int kPerRowDown = 6;
    constexpr int kPerRowAhead = 1;
    int worth = 0;
    for (const glm::ivec2 at : group) {
        int x = at.x - 1;
        while (x >= 0 && !IsIceCream(items(x, at.y)->ItemType)) --x;
        if (x < 0) continue;
        const ItemBase* above = items(x, at.y);
        if (above->ItemType == ItemType::ItemIceCream1X1) {
            worth += kPerRowDown;
            continue;
        }
        const auto& block = static_cast<const ItemBlock&>(*above);
        const int otherColumn = block.Covers(x, at.y + 1) ? at.y + 1 : at.y - 1;
        const bool lagging = OpenRowsUnder(items, x, at.y) <= OpenRowsUnder(items, x, otherColumn);
        worth += lagging ? kPerRowDown : kPerRowAhead;
    }
    return worth;
}

// A move that hits a jelly keeps every jelly from growing in it.
int JellyWorth(const std::vector<const ItemBase*>& hit) {
    constexpr int kSpreadStopped = 6;
    const bool hitsJelly =
        std::any_of(hit.begin(), hit.end(), [](const ItemBase* item) { return item->ItemType == ItemType::ItemJelly; });
    return hitsJelly ? kSpreadStopped : 0;
}

// How much a group is worth to the bot: its pieces, and more for each obstacle beside it, which is
// how the goals of obstacle levels are met.
int GroupWorth(const BoardGrid<ItemBase*>& items, const std::vector<glm::ivec2>& group) {
    constexpr int kPerObstacle = 4;
    const int colour = items(group.front().x, group.front().y)->Value;
    std::vector<const ItemBase*> hit;
    for (const glm::ivec2 at : group) {
        for (const glm::ivec2 step : kNeighbours) {
            const glm::ivec2 next = at + step;
            if (!items.Contains(next.x, next.y)) continue;
            const ItemBase* other = items(next.x, next.y);
            if (TakesAHit(other, colour) && std::find(hit.begin(), hit.end(), other) == hit.end()) hit.push_back(other);
        }
    }
    return static_cast<int>(group.size()) + kPerObstacle * static_cast<int>(hit.size()) + IceCreamWorth(items, group) +
           JellyWorth(hit);
}
// The first bomb in reading order, else a cell of the largest group (the first of those as large).
std::optional<glm::ivec2> PlainTap(const BoardGrid<ItemBase*>& items) {
    std::vector<glm::ivec2> largest;
    std::vector<bool> seen(static_cast<std::size_t>(items.Rows() * items.Columns()), false);
    for (int x = 0; x < items.Rows(); ++x) {
        for (int y = 0; y < items.Columns(); ++y) {
            const ItemBase* item = items(x, y);
            if (!Touchable(item)) continue;
            if (IsBomb(item)) return glm::ivec2(x, y);
            if (item->ItemType != ItemType::ItemNormal || seen[static_cast<std::size_t>(x * items.Columns() + y)])
                continue;
            std::vector<glm::ivec2> cells = Group(items, {x, y}, seen);
            if (cells.size() >= 2 && cells.size() > largest.size()) largest = std::move(cells);
        }
    }
    if (largest.empty()) return std::nullopt;
    return largest.front();
}
}  // namespace

std::optional<glm::ivec2> SimBot::ChooseTap(const MatchController& controller, Player player) {
    const BoardGrid<ItemBase*>& items = controller.itemList;
    if (player == Player::Plain) return PlainTap(items);
    const SimBotGoals goals(controller);
    std::optional<glm::ivec2> bomb;
    int bombWorth = 0;
    std::vector<glm::ivec2> group;
    int groupWorth = 1;
    std::vector<bool> seen(static_cast<std::size_t>(items.Rows() * items.Columns()), false);
    for (int x = 0; x < items.Rows(); ++x) {
        for (int y = 0; y < items.Columns(); ++y) {
            const ItemBase* item = items(x, y);
            if (!Touchable(item)) continue;
            if (IsBomb(item)) {
                bool paired = false;
                for (const glm::ivec2 step : kNeighbours)
                    paired |= items.Contains(x + step.x, y + step.y) && IsBomb(items(x + step.x, y + step.y));
                if (paired) return glm::ivec2(x, y);
                if (const int worth = goals.BlastWorth({x, y}); !bomb || worth > bombWorth) {
                    bomb = glm::ivec2(x, y);
                    bombWorth = worth;
                }
            } else if (item->ItemType == ItemType::ItemNormal &&
                       !seen[static_cast<std::size_t>(x * items.Columns() + y)]) {
                std::vector<glm::ivec2> cells = Group(items, {x, y}, seen);
                if (cells.size() < 2) continue;
                if (const int worth = GroupWorth(items, cells) + goals.GroupBonus(cells, TakesAHit);
                    worth > groupWorth) {
                    groupWorth = worth;
                    group = std::move(cells);
                }
            }
        }
    }
    // A lone bomb waits for a partner unless it does clearly more now than any group.
    if (bomb && (group.empty() || bombWorth > groupWorth + SimBotGoals::kKeepBombMargin)) return bomb;
    if (!group.empty()) return goals.BombCell(group);
    return std::nullopt;
}

bool SimBot::PlayOut(SimSession& session, int& taps, const std::function<void(int)>& afterTap, std::string& error,
                     Player player) {
    while (!session.IsDecided()) {
        const std::optional<glm::ivec2> tap = ChooseTap(session.Controller(), player);
        if (!tap || taps >= kMaxTaps) {
            error = "the bot found no move on a board still in play";
            return false;
        }
        if (session.Tap(tap->x, tap->y) != SimSession::TapResult::Done) {
            error = "the board did not settle after a tap";
            return false;
        }
        ++taps;
        if (afterTap) afterTap(taps);
    }
    return true;
}

std::optional<SimBot::Result> SimBot::Play(const SimSession::Options& options, std::string& error, Player player) {
    std::unique_ptr<SimSession> session = SimSession::Open(options, error);
    if (!session) return std::nullopt;
    Result result;
    if (!PlayOut(*session, result.taps, {}, error, player)) {
        error = options.levelFile + ": " + error;
        return std::nullopt;
    }
    const MatchController& controller = session->Controller();
    result.state = session->CurrentState();
    const LevelRules* rules = controller.rules.get();
    result.score = rules ? rules->Score() : 0;
    result.stars = rules ? rules->Stars() : 0;
    result.simulatedSeconds = session->SimulatedSeconds();
    result.recording = session->Recording();
    if (result.state == SimSession::State::Won && controller.matchMap)
        result.movesLeft = std::max(0, controller.matchMap->moveValue - result.taps);
    if (rules)
        for (const LevelRules::Goal& goal : rules->Goals()) result.goalsLeft.push_back(std::max(0, goal.target - goal.done));
    return result;
}
