#pragma once
#include <initializer_list>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/KeyboardFocus.h"
#include "support/GameHarness.h"

// Plays the game by keys alone, as a player without a pointer would: each press holds its keys down
// for one frame and lets go in the next.
class KeyPlayer {
public:
    explicit KeyPlayer(GameHarness& game) : game_(game) {}

    void Press(std::initializer_list<engine::KeyCode> keys) {
        for (engine::KeyCode key : keys) engine::Input::SetKey(key, true);
        game_.Step(1);
        for (engine::KeyCode key : keys) engine::Input::SetKey(key, false);
        game_.Step(1);
    }
    // The name of the object the shown focus sits on; empty when none is shown.
    static std::string Focused() {
        const engine::GameObject* at = FocusedObject();
        return at ? at->name : "";
    }
    // The object the shown focus sits on; nullptr when none is shown.
    static const engine::GameObject* FocusedObject() {
        const engine::KeyboardFocus* focus = engine::KeyboardFocus::Current();
        const engine::Component* focused = focus && focus->Shown() ? focus->Focused() : nullptr;
        return focused ? focused->gameObject : nullptr;
    }
    // Walks with Tab until the focus shows on an object named `name` (under one named `parent`,
    // when given); false when it never did within `most` presses.
    bool TabTo(const std::string& name, const std::string& parent = "", int most = 60) {
        const auto there = [&] {
            const engine::GameObject* at = FocusedObject();
            return at && at->name == name && (parent.empty() || (at->Parent() && at->Parent()->name == parent));
        };
        for (int i = 0; i < most && !there(); ++i) Press({engine::KeyCode::Tab});
        return there();
    }
    // Tab to the button, then Return on it.
    bool PressButton(const std::string& name, const std::string& parent = "") {
        if (!TabTo(name, parent)) return false;
        Press({engine::KeyCode::Return});
        return true;
    }

private:
    GameHarness& game_;
};
