#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/HeadlessPlay.h"
#include "game/replay/Replay.h"

class MatchController;

// One level played headless, tap by tap: the Game scene built on a level file, with its own data
// folder, stepped at a fixed 1/60 s. Used by `meadowpop sim`, the level bot and the benchmarks.
// Once StopSignals has noted a signal, the next frame throws StopSignals::Stopped.
class SimSession {
public:
    struct Options {
        std::string levelFile;
        // 0: the number of a file named LevelNNN, else 100.
        int levelIndex = 0;
        unsigned seed = 12345;
        // Empty: a fresh temporary folder, removed at the end.
        std::string dataDir;
        // Every frame drawn offscreen as the window would draw it.
        bool draw = false;
        // Whether SchedulePicture will be asked for; the bot's plays never look.
        bool pictures = false;
        // The seven tools' stock for the play, all of them unlocked; none: the data folder's.
        std::optional<std::array<int, 7>> stock;
        // The pre-level tools (5, 6, 7) chosen for the level, as slots 0 to 2.
        std::array<bool, 3> preTools{};
        // Called after every frame, drawn or not.
        std::function<void()> onFrame;
        // What the frames are shown on (a window to watch the play in); none: headless.
        std::function<std::unique_ptr<engine::Backend>()> backend{};
    };
    enum class State { Playing, Won, OutOfMoves, Stuck };
    enum class TapResult { Done, OutsideBoard, LevelDecided, Timeout, ToolRefused };

    // Checks the level file, builds the scene and runs the opening sequence until the board accepts
    // touches. The level file stands in the content folder in force, whose other documents stay.
    // Nothing, with `error` saying why in one line, when the file cannot be read or is malformed, or
    // the level cannot be built or never starts.
    static std::unique_ptr<SimSession> Open(const Options& options, std::string& error);
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    // Presses the piece at (row, column) for one frame, releases it, and steps until the board
    // accepts touches again or the level is decided.
    TapResult Tap(int row, int column);
    // Chooses in-level tool `tool` (1 to 4) as its button does and, for tools 1 to 3, aims it at
    // (row, column); then steps until the board accepts touches again or the level is decided.
    TapResult UseTool(int tool, int row, int column);
    // Unlocks the seven tools and sets their stock for this play.
    void SetStock(const std::array<int, 7>& stock);
    // Up to `count` offers of more moves are bought (from the gold there is); the next one, or one
    // the gold does not reach, is declined and the level fails.
    void AcceptOffers(int count) { offerMoves_ = count; }
    void SetGold(int gold);

    // Draws the frame `seconds` of simulated time from now into `file`, when the frames get there:
    // during the next tap, a move is caught while it resolves. No `seconds`: the frame at which
    // FinishPicture is called.
    void SchedulePicture(const std::string& file, std::optional<double> seconds);
    // Steps on to the scheduled picture when no tap has reached it; false when it could not be
    // drawn or written.
    bool FinishPicture();

    // The play so far as a replay: what it was opened with and every action the level took.
    Replay Recording() const;
    // One frame, for a caller that makes the play's input itself (a replay's driver).
    void StepFrame() { play_->Step(); }
    // The board waits for the player: it takes touches or the level is decided, and no offer of
    // more moves waits for an answer. Where Tap and UseTool return.
    bool AwaitsPlayer() const;

    State CurrentState() const;
    bool IsDecided() const { return CurrentState() != State::Playing; }
    int LevelIndex() const { return levelIndex_; }
    double SimulatedSeconds() const { return play_->SimulatedSeconds(); }
    MatchController& Controller() const;

    // The one tool that takes no target.
    static constexpr int kShuffleTool = 4;

    static const char* StateName(State state);
    // The level of a file named LevelNNN(.xml), else nothing.
    static std::optional<int> LevelNumberOfFile(const std::string& levelFile);
    // LevelNumberOfFile, else 100.
    static int LevelIndexOfFile(const std::string& levelFile);

private:
    SimSession() = default;
    // Steps until the board accepts touches or the level is decided; false when that does not
    // happen within a generous time.
    bool WaitForBoard();
    // Closes the offer of more moves, and whatever it opened, as a player would: the level fails.
    bool DeclineOffer();
    void TakePicture();

    struct Picture {
        std::string file;
        std::optional<long long> frame;
        bool taken = false;
        bool written = false;
    };

    std::unique_ptr<HeadlessPlay> play_;
    int levelIndex_ = 0;
    std::optional<Picture> picture_;
    int offerMoves_ = 0;
    int offersTaken_ = 0;
    // What the play was given beyond the data folder's own, which its replay says.
    std::optional<std::array<int, 7>> stock_;
    std::optional<int> gold_;
};
