/*
 * Runs the engine without a window: the size goes straight into Screen, a new input frame starts
 * at each poll, and presenting does nothing. Sixty frames make one simulated second, however long
 * they take to run.
 */
#include "engine/Backend.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"

namespace engine {
namespace {

// Steps frames at a fixed 1/60 s as fast as the CPU allows.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(int width, int height) {
        Screen::width = width;
        Screen::height = height;
    }
    bool PollEvents() override {
        Input::BeginFrame();
        // Never false, so polling is not what ends a run.
        return true;
    }
    float DeltaTime() override { return 1.f / 60.f; }
    void Present() override {}
    bool SaveScreenshot(const std::string& path) override {
        Log::Error("cannot write " + path + ": this build draws no pictures yet");
        return false;
    }
};

}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend(int width, int height) {
    return std::make_unique<HeadlessBackend>(width, height);
}

}  // namespace engine
