/*
 * Starts a coroutine that waits one second, then punches the button's scale every three seconds
 * for as long as it runs.
 */
#include "game/fx/UIButtonAni.h"

#include "engine/anim/Tweens.h"

void UIButtonAni::Init() {
    // A button that is inactive at this moment stays still unless Init is called again.
    if (gameObject->ActiveInHierarchy()) StartCoroutine(Swell());
}

engine::Task UIButtonAni::Swell() {
    co_await engine::Wait(1.0);
    while (true) {
        engine::Tweens::PunchScale(*gameObject, glm::vec3(0.1f), 1.f, 6, 1.f);
        co_await engine::Wait(3.0);
    }
}
