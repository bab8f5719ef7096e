#pragma once
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "game/frame/ManagerBase.h"
#include "game/types/SceneName.h"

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

    // Starts the change as a sequence on the manager's own object and returns at once.
    void LoadScene(SceneName sceneName);
    engine::Task LoadSceneAsync(SceneName sceneName);

protected:
    void OnInitialized() override;

private:
    void FadeMask(float to);
};
