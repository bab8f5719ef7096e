/*
 * Runs a scene change as a coroutine: the mask darkens while the next scene loads in the
 * background, the scene is activated once the fade time has passed, and the mask clears after the
 * end is announced. The mask is a pooled effect taken once at start and kept under this manager.
 * Without it, changes still run, only with nothing to hide them.
 */
#include "game/frame/ManagerScene.h"

#include "engine/anim/Motion.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/ManagerPool.h"

void ManagerScene::OnInitialized() {
    engine::GameObject* mask = ManagerPool::Instance()->poolEffect->GetObject(EffectType::LoadSceneMask);
    if (!mask) return;
    loadSceneMask = mask->GetComponent<engine::SpriteRenderer>();
    loadSceneMask->color = {0.f, 0.f, 0.f, 0.f};
    mask->SetParent(gameObject, false);
    mask->transform.localScale = glm::vec3(1000.f);
    mask->transform.localPosition = {0.f, 0.f, 0.f};
}

void ManagerScene::LoadScene(SceneName sceneName, SceneRequest request) {
    StartCoroutine(LoadSceneAsync(sceneName, request));
}

bool ManagerScene::OpenScene(const std::string& sceneName, SceneRequest request) {
    // Stored before the load, since the scene being built may read it through Request().
    request_ = request;
    return engine::SceneManager::LoadScene(sceneName);
}

void ManagerScene::FadeMask(float to) {
    engine::SpriteRenderer* mask = loadSceneMask;
    if (!mask) return;
    // A fade still running is dropped and the new one starts from the alpha it had reached, so the
    // two never write the colour in turn.
    engine::Tweens::Kill(*mask);
    engine::Tween& fade =
        engine::Tweens::Float(*mask, mask->color.a, to, kFadeTime, [mask](float a) { mask->color.a = a; })
            .Decorative();
    // Only a fade to clear switches the mask off; the exact comparison holds because callers pass
    // the literals 0 and 1.
    if (to == 0.f) fade.OnComplete([mask] { mask->gameObject->SetActive(false); });
}

engine::Task ManagerScene::LoadSceneAsync(SceneName sceneName, SceneRequest request) {
    FadeMask(1.f);
    if (loadSceneMask) loadSceneMask->gameObject->SetActive(true);
    OnLoadSceneStart.Invoke();
    std::shared_ptr<engine::SceneLoad> load = engine::SceneManager::LoadSceneAsync(SceneFileName(sceneName));
    // Holds the loaded scene back until the mask has had its fade time, however fast the load is.
    load->allowSceneActivation = false;
    co_await engine::Wait(engine::Motion::DecorativeTime(kFadeTime));
    // The scene left has done asking: the one built now reads what it was asked.
    request_ = request;
    load->allowSceneActivation = true;
    // The raw pointer stays valid through the wait because `load` lives in this coroutine's frame.
    const engine::SceneLoad* pending = load.get();
    co_await engine::WaitUntil([pending] { return pending->isDone; });
    // Listeners, such as the panel manager dropping its old panels, do their work before the mask
    // starts to clear.
    OnLoadSceneEnd.Invoke();
    FadeMask(0.f);
}

namespace {
// The mask: a black square that, scaled by 1000, covers the whole view above everything else.
void BuildLoadSceneMask(engine::GameObject& root) {
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "LoadSceneMask";
    sprite->sortingLayer = engine::SortingLayers::LoadScene;
}
}  // namespace

void ManagerScene::RegisterTemplates() {
    engine::Resources::RegisterTemplate("Prefab/Effect/LoadSceneMask", BuildLoadSceneMask);
}
