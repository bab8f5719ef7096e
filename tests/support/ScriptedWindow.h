#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

// A window whose watcher a test plays: at each poll of its events `script(poll)` says which keys go
// down and up and where the screen is clicked; each of its frames lasts a 60th of a second, and it
// counts the pictures shown.
class ScriptedWindow : public engine::Backend {
public:
    struct Events {
        std::vector<engine::KeyCode> keys;
        std::optional<glm::vec2> click{};
    };
    using Script = std::function<Events(int poll)>;

    explicit ScriptedWindow(Script script) : script_(std::move(script)) {}

    int polls = 0;
    int pictures = 0;
    bool open = true;

    bool PollEvents() override {
        engine::Input::BeginFrame();
        const Events events = script_(polls);
        for (const engine::KeyCode key : events.keys) {
            engine::Input::SetKey(key, true);
            engine::Input::SetKey(key, false);
        }
        if (events.click) engine::Input::SetTouch(true, *events.click);
        ++polls;
        return open;
    }
    float DeltaTime() override { return engine::Time::fixedStep; }
    void Present() override { ++pictures; }
    bool SaveScreenshot(const std::string&) override { return true; }

private:
    Script script_;
};
