/*
 * Shows a play's already stepped frames on a real window at the watcher's pace. Present polls that
 * window, applies the watcher's keys to the clock and redraws the same frame until the clock says
 * more are due, while PollEvents only begins a new input frame. Once the watcher has left or
 * closed the window, Present returns without drawing.
 */
#include "app/WatchedWindow.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

WatchedWindow::WatchedWindow(engine::Backend& window, Play play) : window_(window), play_(std::move(play)) {}

bool WatchedWindow::PollEvents() {
    engine::Input::BeginFrame();
    return !closed_;
}

float WatchedWindow::DeltaTime() { return engine::Time::fixedStep; }

void WatchedWindow::Present() {
    if (Done()) return;
    if (owed_ > 0) {
        --owed_;
        return;
    }
    for (;;) {
        const long long frame = play_.frame();
        // The play's touch as its driver left it; the window's events would move it.
        const engine::Input::Touch kept = engine::Input::CurrentTouch();
        if (!window_.PollEvents()) {
            // The game's own window closed: the whole game ends, not just the watch.
            closed_ = true;
            engine::Application::Quit();
        }
        ReadKeys(frame);
        engine::Input::Forget(kept);
        if (Done()) return;
        play_.beforePicture(clock_.Paused(), clock_.Speed());
        window_.Present();
        const int due = clock_.FramesDue(window_.DeltaTime(), frame);
        if (due > 0) {
            // The last of the due frames is the next one shown: with 4 due, three calls return at
            // once and the fourth draws.
            owed_ = due - 1;
            return;
        }
    }
}

void WatchedWindow::ReadKeys(long long frame) {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Escape)) left_ = true;
    if (Input::GetKeyDown(KeyCode::Space)) clock_.TogglePause();
    if ((Input::GetKeyDown(KeyCode::Right) || Input::GetKeyDown(KeyCode::Period)) && clock_.Paused()) {
        // Reached only while paused, so the toggle resumes: with no further stop, the play runs
        // on.
        if (const std::optional<long long> stop = play_.nextStop(frame)) clock_.PlayUntil(*stop);
        else clock_.TogglePause();
    }
    if (Input::GetKeyDown(KeyCode::Digit1)) clock_.SetSpeed(1);
    if (Input::GetKeyDown(KeyCode::Digit2)) clock_.SetSpeed(2);
    if (Input::GetKeyDown(KeyCode::Digit4)) clock_.SetSpeed(4);
}
