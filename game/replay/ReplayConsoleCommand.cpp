#include "game/replay/ReplayConsoleCommand.h"

#include "engine/services/Log.h"
#include "game/frame/ManagerScene.h"
#include "game/replay/PlayRecorder.h"
#include "game/replay/ReplayRequest.h"
#include "game/replay/ReplayShelf.h"

bool ReplayConsoleCommand::Run(std::string_view arguments) {
    const std::size_t first = arguments.find_first_not_of(" \t");
    const std::size_t last = arguments.find_last_not_of(" \t");
    if (first == std::string_view::npos || arguments.substr(first, last - first + 1) != "last") return false;
    // The watch takes the window from the scene and gives it back rebuilt: a level in play, or a
    // level being edited, would be lost on the way.
    const SceneName scene = ManagerScene::Instance()->NowSceneName;
    if (scene == SceneName::Game || scene == SceneName::Editor) {
        engine::Log::Error("replay last: leave the level for the map first, so that nothing of it is lost");
        return true;
    }
    const std::optional<std::string> newest =
        PlayRecorder::KeepsPlays() ? ReplayShelf::Newest(PlayRecorder::Shelf()) : std::nullopt;
    if (!newest) {
        engine::Log::Error("replay last: no play is kept yet; play a level to its end first");
        return true;
    }
    ReplayRequest::Ask(*newest);
    return true;
}
