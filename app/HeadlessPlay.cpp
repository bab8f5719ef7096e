/*
 * Drives the real game from code, one fixed frame at a time. Open brings the engine's shared state
 * to a known start, and the destructor clears it again, so only one play may be open at a time.
 * Step is the one place where a frame runs: StepUntil and Tap go through it, so the frame count
 * and the frame callback cover them too.
 */
#include "app/HeadlessPlay.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/services/Host.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "game/map/UIMap.h"
#include "game/match/MatchController.h"
#include "game/replay/PlayRecorder.h"
#include "game/scenes/Registry.h"
#include "game/scenes/SceneLauncherBase.h"
#include "game/ui/UISaveFailure.h"

namespace fs = std::filesystem;

namespace {
constexpr int kViewWidth = 720;
constexpr int kViewHeight = 1280;
constexpr const char* kMemoryFolder = "/dev/shm";

// A play's own folder is scratch: kept in memory where the system offers a place for it, the store's
// durable writes cost no disk flush (a level played to its end writes dozens), which would
// otherwise take most of a bot's time. TMPDIR, when set, still decides.
fs::path ScratchRoot(std::error_code& error) {
    const char* chosen = std::getenv("TMPDIR");
    // Making a folder inside needs both write and search permission; where either is lacking, the
    // system's temporary path is used.
    if (!(chosen && *chosen) && fs::is_directory(kMemoryFolder, error) && access(kMemoryFolder, W_OK | X_OK) == 0)
        return kMemoryFolder;
    return fs::temp_directory_path(error);
}

std::string MakeTempDir(const std::string& prefix) {
    std::error_code error;
    std::string pattern = (ScratchRoot(error) / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the X's in `pattern` itself, so on success it holds the real folder's path.
    // An empty string means failure.
    return !error && mkdtemp(pattern.data()) ? pattern : std::string();
}
}  // namespace

std::unique_ptr<HeadlessPlay> HeadlessPlay::Open(const Options& options, std::string& error) {
    std::unique_ptr<HeadlessPlay> play(new HeadlessPlay());
    play->tempDir_ = MakeTempDir(options.tempPrefix);
    if (play->tempDir_.empty()) {
        error = "cannot make a temporary folder";
        return nullptr;
    }
    play->dataDir_ = options.dataDir.empty() ? play->tempDir_ + "/data" : options.dataDir;

    RegisterGame();
    engine::World::Reset();
    engine::Input::Reset();
    engine::Host::ClearSentMessages();
    engine::Application::ClearQuitRequest();
    engine::Random::Seed(options.seed);
    // Noted before the caller can point the content elsewhere, for the destructor to put back.
    play->shippedContentDir_ = engine::Resources::ContentDir();
    UIMap::ResetRunState();
    // A play keeps nothing and its first level starts from the play's seed unless told otherwise.
    PlayRecorder::KeepPlaysIn({});
    play->backend_ =
        options.backend ? options.backend() : engine::CreateHeadlessBackend(kViewWidth, kViewHeight, options.draw);
    // Drawing every frame implies pictures, even when the caller turned them off.
    play->pictures_ = options.pictures || options.draw;
    engine::Application::SetPicturesWanted(play->pictures_);
    // Returning here destroys `play`, and its destructor removes the temporary folder made above.
    if (!engine::Prefs::Open(play->dataDir_)) {
        error = "cannot open the data folder " + play->dataDir_;
        return nullptr;
    }
    UISaveFailure::Watch();
    return play;
}

HeadlessPlay::~HeadlessPlay() {
    engine::World::Reset();
    engine::Application::SetPicturesWanted(true);
    // Closed before the removal below, since by default the data lies inside the temporary folder.
    // A data folder elsewhere, named by the caller, is kept.
    engine::Prefs::Close();
    engine::Resources::SetContentDir(shippedContentDir_);
    if (!tempDir_.empty()) {
        std::error_code ignored;
        fs::remove_all(tempDir_, ignored);
    }
}

double HeadlessPlay::SimulatedSeconds() const {
    return static_cast<double>(frames_) / engine::Time::fixedStepsPerSecond;
}

void HeadlessPlay::Step(const std::function<void()>& input) {
    // Fed first so that this very frame sees it; the callback at the end finds the frame already
    // counted.
    if (input) input();
    engine::World::Get().Frame(backend_->DeltaTime());
    backend_->Present();
    // This frame's presses are spent; touches set before the next step belong to it.
    backend_->PollEvents();
    ++frames_;
    if (onFrame_) onFrame_();
}

bool HeadlessPlay::StepUntil(const std::function<bool()>& done, long long maxFrames) {
    // `done` is asked before each frame, so a condition that already holds costs none. With
    // maxFrames 3 it is asked up to four times, the last after the third frame.
    for (long long stepped = 0; !done(); ++stepped) {
        if (stepped >= maxFrames) return false;
        Step();
    }
    return true;
}

void HeadlessPlay::Tap(const glm::vec3& worldPosition) {
    // Worked out once, so the release lands where the press did even if the camera moves in
    // between.
    const glm::vec2 screen = engine::Camera::Main()->WorldToScreenPoint(worldPosition);
    Step([screen] { engine::Input::SetTouch(true, screen); });
    Step([screen] { engine::Input::SetTouch(false, screen); });
}

void HeadlessPlay::Restart() {
    // The backend, the frame count and the data folder carry over; only what was stored survives
    // of the game itself.
    engine::World::Reset();
    UIMap::ResetRunState();
    engine::Prefs::Close();
    engine::Prefs::Open(dataDir_);
}

bool HeadlessPlay::SaveScreenshot(const std::string& file) {
    if (!pictures_) {
        engine::Log::Error("no picture written to " + file + ": the play was opened without pictures");
        return false;
    }
    return backend_->SaveScreenshot(file);
}

bool HeadlessPlay::BoardAcceptsTouches() {
    const MatchController* controller = SceneLauncherBase::LevelInPlay();
    return controller && controller->isTouchEffective;
}
