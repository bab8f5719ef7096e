#pragma once
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/ItemBase.h"
#include "game/bombs/ItemBomb.h"
#include "game/match/MatchController.h"
#include "game/types/SceneName.h"
#include "support/BoardTest.h"
#include "support/GameHarness.h"
#include "support/ScopedTemplate.h"
#include "support/SpacedLevel.h"

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

// A level drawn as SpacedLevel draws it, with the bomb tests' colours and a goal of ten pieces of colour 1.
inline std::string BombLevel(const std::vector<std::string>& rows, const std::string& colours = "1,2,3,4") {
    return SpacedLevel(rows, "1*1*10", colours);
}

// A piece that only counts the hits it receives; it stands in for the balloon kind.
class SpyPiece : public ItemBase {
public:
    int bombs = 0;
    int matches = 0;
    int triggers = 0;
    void Init(int x, int y, int value) override {
        ItemBase::Init(x, y, value);
        ItemType = ::ItemType::ItemBallNormal;
    }
    void Bomb(bool) override { ++bombs; }
    void Match(bool) override { ++matches; }
    void Trigger(int, bool) override { ++triggers; }
};

class BombBoardTest : public BoardTest {
protected:
    ScopedTemplate spyTemplate{"Prefab/Item/ItemBallNormal", [](engine::GameObject& root) {
                                   root.AddComponent<SpyPiece>();
                                   root.AddComponent<engine::SpriteRenderer>();
                                   root.AddComponent<engine::BoxCollider>();
                               }};

    MatchController& Open(const std::vector<std::string>& rows, const std::string& colours = "1,2,3,4") {
        game.WriteLevel(1, BombLevel(rows, colours));
        game.OpenScene(SceneName::Game);
        game.Step(1);
        return Controller();
    }
    ItemBomb* BombAt(int x, int y) { return dynamic_cast<ItemBomb*>(At(x, y)); }

    // Fires the bomb at (x, y) as a blast or a tool does.
    void Fire(int x, int y) {
        ItemBase* bomb = At(x, y);
        Controller().bombList.push_back(bomb);
        bomb->Bomb(true);
    }

    // The cells whose pieces have been struck in this move.
    Cells Struck() {
        Cells cells;
        for (const ItemBase* item : Controller().bombList) cells.insert({item->X, item->Y});
        return cells;
    }

    // Steps for `seconds` and answers, for every cell struck in that time, the seconds from the
    // start at which its piece was struck.
    std::map<Cell, double> StrikeTimes(double seconds) {
        std::map<Cell, double> times;
        for (const Cell& cell : Struck()) times[cell] = 0.0;
        const int frames = static_cast<int>(seconds / GameHarness::kFrame + 0.5);
        for (int frame = 1; frame <= frames; ++frame) {
            game.Step();
            for (const Cell& cell : Struck())
                if (!times.contains(cell)) times[cell] = frame * static_cast<double>(GameHarness::kFrame);
        }
        return times;
    }

    // Seconds until `done` holds, stepping frame by frame.
    double SecondsUntil(const std::function<bool()>& done, double limit = 10.0) {
        int frames = 0;
        while (!done() && frames * GameHarness::kFrame < limit) {
            game.Step();
            ++frames;
        }
        return frames * static_cast<double>(GameHarness::kFrame);
    }
    // Until the bomb is no longer busy and has gone back to its pool.
    double SecondsUntilDone(ItemBomb* bomb) {
        return SecondsUntil([bomb] { return !bomb->IsBusy && !bomb->gameObject->ActiveSelf(); });
    }
};

// Frames are 1/60 s and every wait ends on a whole frame, so a 0.075 s step takes five frames.
// The time of `lead` followed by `steps` waits of `step`, as the frames make it.
inline double After(double lead, int steps = 0, double step = 0.075) {
    const auto frames = [](double seconds) { return std::ceil(seconds / GameHarness::kFrame - 1e-3); };
    return (frames(lead) + steps * frames(step)) * GameHarness::kFrame;
}
inline constexpr double kOneFrame = GameHarness::kFrame + 1e-6;
