#include "app/SimBot.h"

#include <vector>

#include "engine/core/BoxCollider.h"
#include "game/board/ItemBase.h"
#include "game/match/MatchController.h"
#include "game/match/UIScore.h"
#include "game/match/UIStarSlider.h"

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

int GroupSize(const BoardGrid<ItemBase*>& items, glm::ivec2 start, std::vector<bool>& seen) {
    const ItemBase* first = items(start.x, start.y);
    std::vector<glm::ivec2> open{start};
    seen[static_cast<std::size_t>(start.x * items.Columns() + start.y)] = true;
    int size = 0;
    while (!open.empty()) {
        const glm::ivec2 at = open.back();
        open.pop_back();
        ++size;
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
    return size;
}
}  // namespace

std::optional<glm::ivec2> SimBot::ChooseTap(const MatchController& controller) {
    const BoardGrid<ItemBase*>& items = controller.itemList;
    std::optional<glm::ivec2> bomb;
    std::optional<glm::ivec2> group;
    int groupSize = 1;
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
                if (!bomb) bomb = glm::ivec2(x, y);
            } else if (item->ItemType == ItemType::ItemNormal &&
                       !seen[static_cast<std::size_t>(x * items.Columns() + y)]) {
                if (const int size = GroupSize(items, {x, y}, seen); size > groupSize) {
                    groupSize = size;
                    group = glm::ivec2(x, y);
                }
            }
        }
    }
    return bomb ? bomb : group;
}

std::optional<SimBot::Result> SimBot::Play(const SimSession::Options& options, std::string& error) {
    std::unique_ptr<SimSession> session = SimSession::Open(options, error);
    if (!session) return std::nullopt;
    Result result;
    while (!session->IsDecided()) {
        const std::optional<glm::ivec2> tap = ChooseTap(session->Controller());
        if (!tap || result.taps >= kMaxTaps) {
            error = options.levelFile + ": the bot found no move on a board still in play";
            return std::nullopt;
        }
        if (session->Tap(tap->x, tap->y) != SimSession::TapResult::Done) {
            error = options.levelFile + ": the board did not settle after a tap";
            return std::nullopt;
        }
        ++result.taps;
    }
    const MatchController& controller = session->Controller();
    result.state = session->CurrentState();
    result.score = controller.uIScore ? controller.uIScore->scoreValue : 0;
    result.stars = controller.uIStarSlider ? controller.uIStarSlider->starCount : 0;
    result.simulatedSeconds = session->SimulatedSeconds();
    return result;
}
