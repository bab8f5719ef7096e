/*
 * Maps scene names to builder functions and queues the loads asked for asynchronously. LoadScene
 * swaps scenes on the spot, while LoadSceneAsync only queues a shared SceneLoad. World::Frame
 * later drains that queue through FinishPendingLoads, which goes through LoadScene as well.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace engine {
namespace {
std::map<std::string, SceneManager::Builder>& builders() {
    static std::map<std::string, SceneManager::Builder> table;
    return table;
}
std::vector<std::shared_ptr<SceneLoad>>& pending() {
    static std::vector<std::shared_ptr<SceneLoad>> loads;
    return loads;
}
std::string& activeScene() {
    static std::string name;
    return name;
}
}  // namespace

void SceneManager::Register(const std::string& sceneName, Builder builder) {
    builders()[sceneName] = std::move(builder);
}

bool SceneManager::Exists(const std::string& sceneName) { return builders().count(sceneName) != 0; }

bool SceneManager::LoadScene(const std::string& sceneName) {
    auto it = builders().find(sceneName);
    if (it == builders().end()) {
        Log::Error("no scene named " + sceneName);
        return false;
    }
    World::Get().DestroySceneObjects();
    // Set before the builder runs, so code inside it already sees the new scene's name.
    activeScene() = sceneName;
    it->second();
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& sceneName) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = sceneName;
    if (!Exists(sceneName)) {
        Log::Error("no scene named " + sceneName);
        // Marked done although nothing was built, so a caller waiting on isDone does not wait
        // forever.
        load->isDone = true;
        return load;
    }
    pending().push_back(load);
    return load;
}

const std::string& SceneManager::ActiveSceneName() { return activeScene(); }

bool SceneManager::FinishPendingLoads() {
    bool built = false;
    // Loads finish in the order they were asked for; one held back holds back those behind it.
    while (!pending().empty() && pending().front()->allowSceneActivation) {
        auto load = pending().front();
        // Taken off the queue before the build: a builder may queue another load, which this same
        // loop then finishes if its activation is allowed.
        pending().erase(pending().begin());
        LoadScene(load->sceneName);
        load->isDone = true;
        built = true;
    }
    return built;
}

// Registered builders stay; loads dropped here never get isDone set.
void SceneManager::ForgetActiveScene() {
    activeScene().clear();
    pending().clear();
}

}  // namespace engine
