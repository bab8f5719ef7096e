#include "app/WatchedWindow.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "support/ScriptedWindow.h"

namespace {
using engine::Input;
using engine::KeyCode;

// A play of `frame`s watched through a scripted window, its frames stepped as a replay's driver
// steps them; `events` come at the polls they are listed at.
struct Watch {
    explicit Watch(std::map<int, ScriptedWindow::Events> script)
        : events(std::move(script)), window([this](int poll) { return events[poll]; }) {}

    std::map<int, ScriptedWindow::Events> events;
    ScriptedWindow window;
    long long frame = 0;
    std::vector<long long> stops;
    std::vector<std::pair<bool, int>> clocks;
    WatchedWindow watched{window, WatchedWindow::Play{
                                      [this] { return frame; },
                                      [this](long long from) -> std::optional<long long> {
                                          for (const long long stop : stops)
                                              if (stop > from) return stop;
                                          return std::nullopt;
                                      },
                                      [this](bool paused, int speed) { clocks.emplace_back(paused, speed); },
                                  }};

    // Steps frames until frame `last` has run or the watch is done; the frame shown at each picture.
    std::vector<long long> RunTo(long long last) {
        std::vector<long long> shown;
        while (frame < last && !watched.Done()) {
            ++frame;
            const int before = window.pictures;
            watched.Present();
            if (window.pictures != before) shown.push_back(frame);
            watched.PollEvents();
        }
        return shown;
    }
};

TEST(WatchedWindowTest, AtOneTimesEveryFrameIsShownAndAtFourOneInFour) {
    Watch watch({{10, {{KeyCode::Digit4}}}});
    const std::vector<long long> shown = watch.RunTo(80);
    ASSERT_GT(shown.size(), 20u);
    for (std::size_t i = 1; i < 10; ++i) EXPECT_EQ(shown[i] - shown[i - 1], 1) << i;
    for (std::size_t i = 12; i < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[i - 1], 4) << i;
    EXPECT_EQ(watch.clocks.back(), std::make_pair(false, 4));
}

TEST(WatchedWindowTest, PausedThePictureIsShownWithNoFrameRunAndAStepRunsToTheNextStopAndHolds) {
    // One poll a frame at 1x: paused at frame 6; ten polls later a step, which runs to the stop at
    // frame 40 and holds there until 2x is chosen twenty polls on.
    Watch watch({{5, {{KeyCode::Space}}}, {15, {{KeyCode::Right}}}, {69, {{KeyCode::Digit2}}}});
    watch.stops = {40, 90};
    watch.RunTo(6);
    const std::vector<long long> shown = watch.RunTo(41);
    EXPECT_EQ(shown.front(), 7);
    EXPECT_EQ(shown.back(), 40);
    EXPECT_EQ(watch.window.polls, 70);
    EXPECT_EQ(watch.clocks[10], std::make_pair(true, 1));
    EXPECT_EQ(watch.clocks[16], std::make_pair(false, 1));
    EXPECT_EQ(watch.clocks[55], std::make_pair(true, 1));
    EXPECT_EQ(watch.clocks.back(), std::make_pair(false, 2));
}

TEST(WatchedWindowTest, AStepPastTheLastStopPlaysOn) {
    Watch watch({{2, {{KeyCode::Space}}}, {5, {{KeyCode::Period}}}});
    watch.RunTo(200);
    EXPECT_EQ(watch.frame, 200);
    EXPECT_EQ(watch.window.polls, 200 + 3);
}

TEST(WatchedWindowTest, TheWatchersClicksAndKeysNeverReachThePlay) {
    Watch watch({});
    Input::Reset();
    // The play's own press, as a replay's driver makes it, stays held through the window's events,
    // and nothing the watcher presses reaches the frame.
    Input::SetTouch(true, {5.f, 6.f});
    watch.events[2] = {{KeyCode::Return, KeyCode::Tab}, glm::vec2(100.f, 200.f)};
    for (int i = 0; i < 2; ++i) {
        ++watch.frame;
        watch.watched.Present();
        EXPECT_FALSE(Input::GetMouseButtonDown());
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Tab));
        EXPECT_TRUE(Input::GetMouseButton());
        EXPECT_EQ(Input::MousePosition(), glm::vec2(5.f, 6.f));
        watch.watched.PollEvents();
    }
    Input::Reset();
}

TEST(WatchedWindowTest, EscapeEndsTheWatchAndClosingTheWindowTheGameAndNothingMoreIsShown) {
    for (const bool closes : {false, true}) {
        Watch watch({});
        if (!closes) watch.events[7] = {{KeyCode::Escape}};
        watch.RunTo(7);
        watch.window.open = !closes;
        watch.RunTo(100);
        EXPECT_TRUE(watch.watched.Done()) << closes;
        EXPECT_EQ(watch.watched.Closed(), closes);
        EXPECT_EQ(engine::Application::IsQuitRequested(), closes);
        engine::Application::ClearQuitRequest();
        EXPECT_EQ(watch.frame, 8);
        const int pictures = watch.window.pictures;
        watch.watched.Present();
        EXPECT_EQ(watch.window.pictures, pictures);
    }
}

}  // namespace
