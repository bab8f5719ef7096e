#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

// A scene change in flight: the old scene goes and the new one is built at the end of the frame in
// which activation is allowed.
struct SceneLoad {
    std::string sceneName;
    bool allowSceneActivation = true;
    bool isDone = false;
};

// Scenes are C++ builders registered under their stored names.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(const std::string& sceneName, Builder builder);
    static bool Exists(const std::string& sceneName);
    // Replaces the current scene at once (start-up, tools).
    static bool LoadScene(const std::string& sceneName);
    static std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& sceneName);
    static const std::string& ActiveSceneName();

    // Run by the world at the end of the frame; true when a scene was built.
    static bool FinishPendingLoads();
    static void ForgetActiveScene();
};

}  // namespace engine
