/*
 * Listens each frame for the reset chord and acts on it in two steps, with confirmLeft_ as the
 * only state between them. While it is zero a press just asks and starts the countdown; while it
 * is above zero a press erases the data and loads the main scene.
 */
#include "game/ui/DevelopmentReset.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerScene.h"
#include "game/ui/UINotice.h"

using engine::Input;
using engine::KeyCode;

DevelopmentReset* DevelopmentReset::Create() {
    engine::GameObject* object = engine::GameObject::Create("DevelopmentReset");
    engine::GameObject::DontDestroyOnLoad(object);
    return object->AddComponent<DevelopmentReset>();
}

void DevelopmentReset::Update() {
    // Counts down to zero and stops there. A second press 3 seconds after the first finds 2 left
    // and erases; one after 6 seconds finds 0 and asks again.
    confirmLeft_ = std::max(0.f, confirmLeft_ - engine::Time::deltaTime);
    const bool chord =
        Input::GetKeyDown(KeyCode::D) && Input::GetKey(KeyCode::Control) && Input::GetKey(KeyCode::Shift);
    if (!chord) return;
    if (confirmLeft_ <= 0.f) {
        confirmLeft_ = kConfirmSeconds;
        UINotice::ShowUntranslated(kNoticeName, kAskMessage, kConfirmSeconds);
        return;
    }
    // Closes the window, so a further press has to ask anew.
    confirmLeft_ = 0.f;
    ManagerData::Instance()->StartAfresh();
    // Every display of the scene shows what was erased; the start screen shows the new store.
    ManagerScene::Instance()->LoadScene(SceneName::Main);
    UINotice::ShowUntranslated(kNoticeName, kDoneMessage, kConfirmSeconds);
}
