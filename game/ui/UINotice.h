#pragma once
#include <string>

namespace engine {
class GameObject;
}

// A short notice to the player, in their language: a card over everything at the top of the screen
// for a few seconds, the scene object "/" + `name`. It outlives the scene it appeared in.
class UINotice {
public:
    static engine::GameObject* Show(const std::string& name, const std::string& message, float seconds);
};
