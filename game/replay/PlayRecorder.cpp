/*
 * Fills a Replay from a running level by listening to its rules. Attach puts the recorder on the
 * level's own object, and Begin copies the starting state before it subscribes to actions and to
 * the decision. The shelf folder is shared by all recorders and is read when a level is decided,
 * not when recording starts.
 */
#include "game/replay/PlayRecorder.h"

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "game/data/ManagerData.h"
#include "game/match/MatchController.h"
#include "game/replay/ReplayShelf.h"

PlayRecorder& PlayRecorder::Attach(MatchController& level, std::uint32_t seed) {
    auto* recorder = level.gameObject->AddComponent<PlayRecorder>();
    recorder->Begin(level, seed);
    return *recorder;
}

void PlayRecorder::Begin(MatchController& level, std::uint32_t seed) {
    const ManagerData& data = *ManagerData::Instance();
    replay_.level = data.dataLevel.currentLevelIndex;
    replay_.documentHash = Replay::DocumentHash(level.matchMap->Document());
    replay_.seed = seed;
    replay_.preTools = level.preLevelTools;
    std::array<int, 7> stock{};
    // Tools are numbered from 1, so stock[0] holds tool 1 and stock[6] tool 7.
    for (std::size_t i = 0; i < stock.size(); ++i) stock[i] = data.dataTool.GetToolCount(static_cast<int>(i) + 1);
    replay_.stock = stock;
    replay_.gold = data.dataGold.GetGoldValue();

    LevelRules& rules = *level.rules;
    rules.OnPlayerAction.Subscribe(this, [this, &rules](const PlayerAction& action) {
        const long long frame = rules.FramesPlayed();
        if (action.kind == PlayerAction::Kind::ToolChosen) {
            // A choice is not recorded by itself. Chosen in frame 120 and aimed in frame 150, a
            // tool becomes one entry with frame 120 and aimFrame 150.
            toolChosenFrame_ = frame;
            return;
        }
        if (action.kind == PlayerAction::Kind::Tool) replay_.actions.push_back({toolChosenFrame_, action, frame});
        else replay_.actions.push_back({frame, action, 0});
    });
    rules.OnDecided.Subscribe(this, [this, &rules](LevelRules::Result result) {
        replay_.ending = ReplayEnding{rules.FramesPlayed(), result == LevelRules::Result::Won};
        if (shelf_.empty()) return;
        std::string fault;
        if (!ReplayShelf::Keep(shelf_, replay_, &fault))
            engine::Log::Error("the play of level " + std::to_string(replay_.level) + " was not kept: " + fault);
    });
}
