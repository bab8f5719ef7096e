/*
 * Gives UI tests a fresh world holding a camera and one root canvas, and lets them step it by
 * fixed frames with a faked touch. World and input are global state, so both are reset before a
 * test builds anything and again after it. Elements hang under the canvas unless a parent is
 * given, and a touch is followed at once by the frame that sees it.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// A 720 x 1280 view with a camera at the origin and one root canvas.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Input::Reset();
        engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Input::Reset();
        // Screen size is global too and SetUp does not set it, so a test that changed it must not
        // leave it to the next.
        engine::Screen::width = 720;
        engine::Screen::height = 1280;
    }

    template <class T = engine::RectTransform>
    T* Element(const std::string& name, engine::GameObject* parent, glm::vec2 size,
               glm::vec2 position = glm::vec2(0.f)) {
        engine::GameObject* object = engine::GameObject::Create(name, parent ? parent : canvas->gameObject);
        T* component = object->GetComponent<T>() ? object->GetComponent<T>() : object->AddComponent<T>();
        // With the default T the component above is already this rect, and a second one is not
        // added.
        auto* rect = object->GetComponent<engine::RectTransform>();
        if (!rect) rect = object->AddComponent<engine::RectTransform>();
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(position);
        return component;
    }
    static void Frame() { engine::World::Get().Frame(engine::Time::fixedStep); }
    // A touch in view pixels for the next frame.
    static void Touch(bool down, glm::vec2 screen) {
        engine::Input::BeginFrame();
        engine::Input::SetTouch(down, screen);
        Frame();
    }

    engine::Canvas* canvas = nullptr;
};
