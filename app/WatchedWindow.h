#pragma once
#include <functional>
#include <optional>

#include "engine/core/Backend.h"
#include "engine/core/Input.h"
#include "engine/core/PlaybackClock.h"

// A window to watch a play in, at the pace its watcher chooses. Whoever plays the play (a replay's
// driver) steps its frames, each the fixed step, as headless; this backend shows them on the wall's
// clock: it draws when the watcher's clock says frames are due, holds the picture while paused, and
// reads the watcher's keys: Space pauses and resumes, Right or . plays on to the next stop while
// paused, 1, 2 and 4 choose the speed, Escape leaves. The watcher's clicks never reach the play.
class WatchedWindow : public engine::Backend {
public:
    struct Play {
        // The play's own frame count, which stops are counted in.
        std::function<long long()> frame;
        // The frame of the first stop after `frame` that stepping plays on to; none: to the end.
        std::function<std::optional<long long>(long long frame)> nextStop;
        // Called before each picture, to pose what the watch shows over the play.
        std::function<void(bool paused, int speed)> beforePicture;
    };

    // `window` is the real window, which outlives this backend.
    WatchedWindow(engine::Backend& window, Play play);

    // Done once the watcher has left (Escape) or closed the window: the play's remaining frames are
    // no longer shown, and its caller stops stepping them.
    bool Done() const { return left_ || closed_; }
    bool Closed() const { return closed_; }

    // Only the play's own touches: the last frame's presses are spent.
    bool PollEvents() override;
    float DeltaTime() override;
    // After every frame of the play: shows it once the frames due for the last picture have run,
    // then waits on the watcher's clock for the next ones.
    void Present() override;
    bool SaveScreenshot(const std::string& path) override { return window_.SaveScreenshot(path); }

private:
    void ReadKeys(long long frame);

    engine::Backend& window_;
    Play play_;
    engine::PlaybackClock clock_;
    // Frames still to run before the next picture.
    int owed_ = 0;
    bool left_ = false;
    bool closed_ = false;
};
