#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "game/frame/ManagerBase.h"
#include "game/types/SceneName.h"
#include "game/types/SceneRequest.h"

namespace engine {
class SpriteRenderer;
}

// Changes scenes behind a fading black mask and announces the start and the end of every change.
class ManagerScene : public ManagerBase<ManagerScene> {
public:
    // The black mask that hides a scene change.
    static void RegisterTemplates();
    static constexpr float kFadeTime = 0.5f;

    // Raised as the mask starts to fall, while the old scene and NowSceneName are still the ones left.
    engine::Event<> OnLoadSceneStart;
    engine::Event<> OnLoadSceneEnd;
    SceneName NowSceneName = SceneName::Main;
    engine::SpriteRenderer* loadSceneMask = nullptr;

    // Starts the change as a sequence on the manager's own object and returns at once; the next
    // scene is handed `request`.
    void LoadScene(SceneName sceneName, SceneRequest request = {});
    engine::Task LoadSceneAsync(SceneName sceneName, SceneRequest request);
    // Builds the scene named `sceneName` at once, with no fade, handed `request`: the first scene of
    // a run. False when no scene has that name.
    bool OpenScene(const std::string& sceneName, SceneRequest request = {});
    // What the scene entered last was asked by the one before it.
    const SceneRequest& Request() const { return request_; }

protected:
    void OnInitialized() override;

private:
    void FadeMask(float to);

    SceneRequest request_;
};
