#pragma once
#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Backend.h"

// The real game driven by a program instead of a player: a freshly reset engine on the content and
// asset folders in force, a temporary folder of its own (the data, and whatever content the caller
// writes there), frames stepped at the fixed headless step, and touches aimed through the camera. `meadowpop sim` and
// the test harness both play through it, so what a test sees is what the level tools see.
class HeadlessPlay {
public:
    struct Options {
        unsigned seed = 12345;
        // Empty: a "data" folder inside the temporary folder.
        std::string dataDir;
        // Start of the temporary folder's name, so a folder left behind says who made it.
        std::string tempPrefix = "meadowpop-play";
        // Every frame drawn offscreen as the window would draw it.
        bool draw = false;
        // Whether a picture may be taken (SaveScreenshot); without it or `draw`, what exists only
        // to be seen is not worked out.
        bool pictures = true;
        // What the frames are shown on, made once the engine is reset; none: headless. Its frames
        // are still the fixed step.
        std::function<std::unique_ptr<engine::Backend>()> backend{};
    };

    // Nothing, with `error` saying why in one line, when the temporary folder cannot be made or
    // the preferences store cannot be opened.
    static std::unique_ptr<HeadlessPlay> Open(const Options& options, std::string& error);
    // Clears the world, closes the store, points the content back at the folder in force at Open
    // and removes the temporary folder.
    ~HeadlessPlay();
    HeadlessPlay(const HeadlessPlay&) = delete;
    HeadlessPlay& operator=(const HeadlessPlay&) = delete;

    const std::string& TempDir() const { return tempDir_; }
    const std::string& DataDir() const { return dataDir_; }
    long long Frames() const { return frames_; }
    double SimulatedSeconds() const;

    // One frame; `input` feeds its touches and keys. Touches set before the call count too.
    void Step(const std::function<void()>& input = {});
    // Steps until `done` holds, for at most `maxFrames` frames; false when it never did.
    bool StepUntil(const std::function<bool()>& done, long long maxFrames);
    // Presses the screen over `worldPosition` for one frame, then lets go for one.
    void Tap(const glm::vec3& worldPosition);
    // Called after every frame, however it was stepped.
    void OnFrame(std::function<void()> callback) { onFrame_ = std::move(callback); }

    // Closes and reopens the preferences store on an empty world, as a restart of the game would.
    void Restart();
    // The last frame drawn now, written to a PNG; false (and a log line) when it cannot be, or the
    // play was opened without pictures.
    bool SaveScreenshot(const std::string& file);

    // True while the level controller takes touches.
    static bool BoardAcceptsTouches();

private:
    HeadlessPlay() = default;

    std::unique_ptr<engine::Backend> backend_;
    std::string tempDir_;
    std::string dataDir_;
    std::string shippedContentDir_;
    long long frames_ = 0;
    bool pictures_ = true;
    std::function<void()> onFrame_;
};
