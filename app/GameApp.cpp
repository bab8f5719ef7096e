#include "app/GameApp.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include "app/FramePacer.h"
#include "app/ReplayFile.h"
#include "app/ReplayWatch.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Backend.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/HostConsole.h"
#include "engine/services/Http.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "game/board/MatchLevelMap.h"
#include "game/data/DataLanguage.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/match/MatchController.h"
#include "game/platform/DesktopStore.h"
#include "game/platform/DesktopVideo.h"
#include "game/platform/ManagerPromotion.h"
#include "game/replay/PlayRecorder.h"
#include "game/replay/ReplayRequest.h"
#include "game/scenes/Registry.h"
#include "game/scenes/SceneLauncherBase.h"
#include "game/types/SceneName.h"
#include "game/ui/DevelopmentReset.h"
#include "game/ui/UISaveFailure.h"

namespace {
// A variable that is set but empty counts as unset. The last resort is relative, so it depends on
// the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/meadowpop";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/meadowpop";
    return ".meadowpop";
}

bool LevelInPlay() {
    const MatchController* controller = SceneLauncherBase::LevelInPlay();
    return controller && controller->matchMap;
}

std::string FirstScene(const CommandLine& line) {
    if (!line.scene.empty()) return line.scene;
    return SceneFileName(line.level ? SceneName::Game : SceneName::Main);
}

// What works on the player's data folder once its store is open: at start, and again after a watch,
// which plays in a folder of its own.
void StartPlayerServices(const std::string& dataDir) {
    UISaveFailure::Watch();
    ManagerPromotion::Instance()->StartDownloads(dataDir);
    PlayRecorder::KeepPlaysIn(dataDir + "/replays");
}

// Loads `scene`, with the development aids of --dev over it.
void EnterScene(const std::string& scene, const SceneRequest& request, const CommandLine& line,
                const std::vector<std::string>& consoleCommands) {
    ManagerScene::Instance()->OpenScene(scene, request);
    if (line.dev) {
        engine::HostConsole::Create()->Queue(consoleCommands);
        DevelopmentReset::Create();
    }
}

// Watches a kept play in `window` on a data folder of its own, the player's store closed meanwhile,
// then opens that store again. False when it cannot be opened again.
bool WatchAside(engine::Backend& window, const ReplayToPlay& toPlay, const std::string& replayName,
                const std::string& dataDir) {
    engine::World::Reset();
    engine::Prefs::Close();
    WatchReplay(window, toPlay.replay, toPlay.levelFile, replayName);
    if (!engine::Prefs::Open(dataDir)) return false;
    StartPlayerServices(dataDir);
    return true;
}
}  // namespace

int RunGame(const CommandLine& line) {
    RegisterGame();
    const std::string scene = FirstScene(line);
    if (!engine::SceneManager::Exists(scene)) {
        engine::Log::Error("no scene named '" + scene + "' (01Main, 02Level, 03Game, 04Farm, 05Editor)");
        return 2;
    }
    const auto panel = EnumFromName<PanelType>(line.panel);
    const auto language = EnumFromName<LanguageType>(line.language);
    if (!line.panel.empty() && !panel) {
        engine::Log::Error("no panel named '" + line.panel + "' (PanelSetting, PanelLanguage, ...)");
        return 2;
    }
    if (panel && PanelNeedsLevel(*panel) && scene != SceneFileName(SceneName::Game)) {
        engine::Log::Error("--panel " + line.panel + " opens only over a level in play (--level N, scene 03Game)");
        return 2;
    }
    if (!line.language.empty() && !language) {
        engine::Log::Error("no language named '" + line.language + "' (English, Arabic, Hindi, Japanese, ...)");
        return 2;
    }
    std::vector<std::string> consoleCommands;
    if (!line.consoleFile.empty()) {
        auto read = engine::HostConsole::ReadFile(line.consoleFile);
        if (!read) return 2;
        consoleCommands = std::move(*read);
    }
    // A kept play to watch in the editor is checked against the editor's document before anything opens.
    std::optional<ReplayToPlay> editorReplay;
    if (!line.replay.empty()) {
        MatchLevelMap::SetEditorDir(line.editorDir);
        int refused = 0;
        editorReplay = ReplayFile::Read(line.replay, &MatchLevelMap::EditorFilePath, refused);
        if (!editorReplay) return refused;
    }
    const std::string dataDir = line.dataDir.empty() ? DefaultDataDir() : line.dataDir;
    if (!engine::Prefs::Open(dataDir)) return 1;
    // Stored before anything reads it: the ad configuration is asked for in it as the data starts.
    if (language) DataLanguage().SetLanguage(*language);
    engine::Http::SetBaseUrl(line.promotionServer);
    MatchLevelMap::SetEditorDir(line.editorDir);
    StartPlayerServices(dataDir);
    DesktopStore::SetApproving(line.dev);
    DesktopVideo::OfferVideos();
    SceneRequest request;
    request.level = line.level.value_or(0);
    if (line.preTools) request.preLevelTools = *line.preTools;
    request.mapLevel = line.mapLevel.value_or(0);
    engine::Application::ClearQuitRequest();
    if (!line.headless) engine::AudioDevice::Open();

    std::unique_ptr<engine::Backend> backend =
        line.headless ? engine::CreateHeadlessBackend(720, 1280, line.draw)
                      : engine::CreateWindowBackend(line.width, line.height, line.fullscreen, line.renderer);
    if (!backend) {
        engine::Log::Error("no window could be opened (run with --headless where there is no display)");
        engine::Prefs::Close();
        return 1;
    }
    if (editorReplay) {
        if (!WatchAside(*backend, *editorReplay, line.replay, dataDir)) return 1;
        request.level = editorReplay->replay.level;
    }
    EnterScene(scene, request, line, consoleCommands);
    int exitCode = 0;
    std::optional<FramePacer> pacer;
    if (line.realtime) pacer.emplace(std::chrono::duration<double>(engine::Time::fixedStep));
    for (int frame = 0; backend->PollEvents() && !engine::Application::IsQuitRequested(); ++frame) {
        if (line.frames && frame >= *line.frames) break;
        // The scene's launcher starts in the first frame; the panel opens over the started scene.
        if (frame == 1 && scene == SceneFileName(SceneName::Game) && !LevelInPlay()) {
            // A level scene with no board would wait for ever on an empty screen.
            const std::string level = std::to_string(ManagerData::Instance()->dataLevel.currentLevelIndex);
            engine::Log::Error(panel && PanelNeedsLevel(*panel)
                                   ? "--panel " + line.panel + " opens only over a level in play, and level " + level +
                                         " could not be built"
                                   : "level " + level + " could not be built, so the level scene cannot start");
            exitCode = 2;
            break;
        }
        if (panel && frame == 1) ManagerPanel::Instance()->EnterPanel(*panel);
        engine::World::Get().Frame(backend->DeltaTime());
        backend->Present();
        if (pacer) pacer->EndFrame();
        if (const std::optional<std::string> asked = ReplayRequest::Take()) {
            // Asked from a scene with no level in play, which is built again afterwards as it was.
            const std::string back = SceneFileName(ManagerScene::Instance()->NowSceneName);
            int refused = 0;
            const std::optional<ReplayToPlay> toPlay = ReplayFile::Read(*asked, ReplayFile::ShippedLevel, refused);
            if (!toPlay) continue;
            if (!WatchAside(*backend, *toPlay, *asked, dataDir)) return 1;
            EnterScene(back, {}, line, {});
        }
    }
    if (exitCode == 0 && !line.screenshot.empty() && !backend->SaveScreenshot(line.screenshot)) exitCode = 1;

    engine::World::Reset();
    PlayRecorder::KeepPlaysIn({});
    engine::Http::Shutdown();
    engine::Prefs::Close();
    engine::AudioDevice::Close();
    return exitCode;
}
