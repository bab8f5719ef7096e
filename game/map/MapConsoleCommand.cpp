// The console's "pass" command: "pass 250 2" stores levels 1 to 250 as won with 2 stars each (3 when
// left out) and level 251 open, then shows the map as right after winning level 250: level 251
// unlocks and the stars of level 250 fly to the star counter. The map of a far player and its entry
// animations can be looked at without playing there.
#include "game/map/MapConsoleCommand.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/services/HostConsole.h"
#include "engine/services/Prefs.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerScene.h"

namespace {
bool ReadNumber(std::string_view& text, int& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [next, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || (next != text.data() + text.size() && *next != ' ' && *next != '\t')) return false;
    text.remove_prefix(static_cast<std::size_t>(next - text.data()));
    return true;
}

}  // namespace

bool MapConsoleCommand::Run(std::string_view arguments) {
    int last = 0, stars = 3;
    if (!ReadNumber(arguments, last) || last < 1 || last > DataLevel::levelIndexMax) return false;
    if (arguments.find_first_not_of(" \t") != std::string_view::npos && !ReadNumber(arguments, stars)) return false;
    if (stars < 1 || stars > 3 || arguments.find_first_not_of(" \t") != std::string_view::npos) return false;
    DataLevel& levels = ManagerData::Instance()->dataLevel;
    {
        const engine::Prefs::Transaction all;
        for (int level = 1; level <= last; ++level) {
            levels.SetLevelStarCount(level, stars);
            for (int star = 0; star < stars && level < last; ++star) levels.SetStarCollectState(level, star, true);
            levels.SetLevelUnlock(level + 1, true);
        }
    }
    ManagerScene& scenes = *ManagerScene::Instance();
    SceneRequest request;
    request.mapUnlockLevel = true;
    if (scenes.NowSceneName == SceneName::Level) scenes.LoadScene(SceneName::Level, request);
    return true;
}
