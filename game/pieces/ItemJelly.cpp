#include "game/pieces/ItemJelly.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "game/board/PooledEffect.h"
#include "game/board/SlotBase.h"
#include "game/board/LevelBoard.h"

namespace {
constexpr float kBusyTime = 0.25f;
constexpr float kDesJellyTime = 0.7f;
constexpr float kReachTime = 0.7f;
constexpr float kBeforeLandTime = 0.3f;
constexpr float kLandTime = 1.f;
constexpr float kBeforeGrownTime = 0.25f;
// The reaching effect starts this far (times the board's scale) from its jelly towards the cell.
constexpr float kReachStart = 0.1f;
// The landing splash sits this far from the cell's centre, on the side the jelly came from.
constexpr float kLandOffset = 0.2f;

bool IsJelly(const LevelBoard& board, int x, int y) {
    const BoardGrid<ItemBase*>& items = board.itemList;
    return items.Contains(x, y) && items(x, y)->ItemType == ItemType::ItemJelly;
}

bool CanGrowOnto(const LevelBoard& board, int x, int y) {
    if (!board.itemList.Contains(x, y)) return false;
    const SlotBase* slot = board.slotList(x, y);
    // A cell waiting for the refill (left by a piece that moved or was collected in this round) would
    // be filled over the jelly.
    if (slot->SlotType == SlotType::SlotNull || slot->IsEmpty) return false;
    const ItemType kind = board.itemList(x, y)->ItemType;
    return kind == ItemType::ItemNormal || (kind == ItemType::ItemNull && slot->SlotType != SlotType::SlotBubble);
}

struct Reach {
    const char* animation;
    glm::vec3 offset;     // of the landing splash from the cell
    glm::vec3 fromJelly;  // of the reaching effect from its jelly, before the board's scale
    int jellyX, jellyY;
};
}  // namespace

void ItemJelly::Init(int x, int y, int value) {
    ItemObstacle::Init(x, y, value);
    ItemType = ItemType::ItemJelly;
    CanFall = false;
    OnFillMapEnd.Subscribe([this] { JellyNear(); });
}

void ItemJelly::Bomb(bool) { Trigger(Value, true); }

void ItemJelly::Match(bool) { Trigger(Value, true); }

void ItemJelly::Trigger(int, bool isShowEffect) {
    if (!BeginHit()) return;
    Board().jellyDecidedThisMove = true;
    EmptyCell();
    FadeOutRemoval();
    BusyFor(kBusyTime);
    ReportToGoals(ItemType::ItemJelly, Value);
    if (isShowEffect) ShowEffect(EffectType::DesJelly, kDesJellyTime);
}

std::vector<ItemBase*> ItemJelly::Candidates(const LevelBoard& board) {
    const BoardGrid<ItemBase*>& items = board.itemList;
    std::vector<ItemBase*> found;
    for (int x = 0; x < items.Rows(); ++x) {
        for (int y = 0; y < items.Columns(); ++y) {
            if (items(x, y)->ItemType != ItemType::ItemJelly) continue;
            const std::array<std::pair<int, int>, 4> near{{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
            for (const auto& [nx, ny] : near) {
                if (!CanGrowOnto(board, nx, ny)) continue;
                ItemBase* item = items(nx, ny);
                if (std::find(found.begin(), found.end(), item) == found.end()) found.push_back(item);
            }
        }
    }
    return found;
}

void ItemJelly::JellyNear() {
    LevelBoard& board = Board();
    if (board.jellyDecidedThisMove) return;
    board.jellyDecidedThisMove = true;
    // Once the goals are met the level is won: a jelly growing now would take the win back.
    if (board.IsGoalComplete()) return;
    const std::vector<ItemBase*> candidates = Candidates(board);
    if (candidates.empty()) return;
    ItemBase* chosen = engine::Random::Pick(candidates);
    IsBusy = true;
    StartCoroutine(AddJelly(chosen));
    board.ShowBombIcon();
    board.RaiseGoal(ItemType::ItemJelly);
}

engine::Task ItemJelly::AddJelly(ItemBase* item) {
    LevelBoard& board = Board();
    const int x = item->X;
    const int y = item->Y;
    const float scale = board.matchMap->scale;
    // Which jelly reaches over: one above or below, and one to the left or right wins over both.
    Reach reach{"animation", {0.f, -kLandOffset, 0.f}, {0.f, -kReachStart, 0.f}, x - 1, y};
    if (!IsJelly(board, x - 1, y) && IsJelly(board, x + 1, y))
        reach = {"animation3", {0.f, kLandOffset, 0.f}, {0.f, kReachStart, 0.f}, x + 1, y};
    if (IsJelly(board, x, y - 1)) reach = {"animation4", {kLandOffset, 0.f, 0.f}, {kReachStart, 0.f, 0.f}, x, y - 1};
    else if (IsJelly(board, x, y + 1)) reach = {"animation2", {-kLandOffset, 0.f, 0.f}, {-kReachStart, 0.f, 0.f}, x, y + 1};

    const glm::vec3 from = board.itemList.Contains(reach.jellyX, reach.jellyY)
                               ? board.itemList(reach.jellyX, reach.jellyY)->transform().GetPosition()
                               : transform().GetPosition();
    if (engine::GameObject* reaching =
            ShowPooledEffect(EffectType::JellyNear, from + reach.fromJelly * scale, kReachTime)) {
        reaching->transform.localScale = glm::vec3(scale);
        if (auto* skeleton = reaching->GetComponent<engine::SkeletonAnimation>())
            skeleton->SetAnimation(0, reach.animation, false);
    }
    co_await engine::Wait(kBeforeLandTime);
    ShowPooledEffect(EffectType::JellyNearDown, board.slotList(x, y)->transform().GetPosition() + reach.offset,
                     kLandTime);
    co_await engine::Wait(kBeforeGrownTime);
    item->Replace(ItemType::ItemJelly, 0, false);
    IsBusy = false;
}

void ItemJelly::BuildTemplate(engine::GameObject& root) { BuildObstacle<ItemJelly>(root, "ItemJelly"); }
