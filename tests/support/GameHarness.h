#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/HeadlessPlay.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/services/ManualClock.h"
#include "game/types/SceneName.h"
#include "game/types/SceneRequest.h"

class MatchController;
namespace engine {
class GameObject;
}

// Runs the real game headless for a test, as `meadowpop sim` plays it, with a fixed seed and clock
// and content from the source tree (or levels written by the test).
class GameHarness {
public:
    static constexpr float kFrame = engine::Time::fixedStep;

    GameHarness();
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    const std::string& DataDir() const { return play_->DataDir(); }
    engine::ManualClock& Clock() { return clock_; }

    // Makes `xml` the document of level `levelIndex`, read as the game reads its shipped levels; the
    // level has no tutorial until WriteTip gives it one.
    void WriteLevel(int levelIndex, const std::string& xml);
    void WriteTip(int levelIndex, const std::string& xml);
    // Loads a scene at once, as the application does at start-up.
    void OpenScene(SceneName scene);
    // What the next scene opened is asked, as the scene before it would ask it.
    void AskNext(const SceneRequest& request) { asked_ = request; }
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Steps until `done` holds; false when it did not within `maxSeconds` of game time.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 30.0);
    // Closes and reopens the preferences store, as a restart of the game would.
    void Restart();
    // The view drawn now, written to a PNG; false (and a log line) when it cannot be.
    bool SaveScreenshot(const std::string& file) { return play_->SaveScreenshot(file); }

    // Presses the piece at row x, column y of the level's board for one frame, then lets go.
    void TapCell(int x, int y);
    // Presses `target` (a button, an icon) on the screen for one frame, then lets go.
    void TapObject(const engine::GameObject& target);
    // Steps until the board accepts touches again or the level is decided; false when neither
    // happened within `maxSeconds` of game time.
    bool RunUntilIdle(double maxSeconds = 30.0);
    // The level TapCell and RunUntilIdle play: the one the shown scene plays, or the one handed to
    // PlayLevel by a test that built a scene of its own.
    MatchController* Level() const;
    void PlayLevel(MatchController& level);

private:
    // The file name of level `levelIndex`'s documents in the test's own copy of the content.
    std::string OwnContentFile(int levelIndex);

    // Before the play: the world is torn down while the clock still stands.
    engine::ManualClock clock_;
    std::unique_ptr<HeadlessPlay> play_;
    std::string contentDir_;
    engine::Weak<MatchController> level_;
    SceneRequest asked_;
};
