#pragma once
#include <string>

#include "game/ui/Language.h"

namespace engine {
class GameObject;
}

// A short notice to the player, in their language: a card over everything at the top of the screen
// for a few seconds, the scene object "/" + `name`. It outlives the scene it appeared in.
class UINotice {
public:
    // `compose`, when given, adds to the translated message what it needs (a number, a name).
    static engine::GameObject* Show(const std::string& name, const std::string& message, float seconds,
                                    Language::Composer compose = {});
    // The same card for a development aid, which speaks English only and so is not in the label table.
    static engine::GameObject* ShowUntranslated(const std::string& name, const std::string& message, float seconds);
    // The desktop's answers for sharing, rating and the leaderboard, in the player's language.
    static void ShowDesktopAnswer(const std::string& english);
    static std::string Translated(const std::string& english);

private:
    static engine::GameObject* Card(const std::string& name, const std::string& message, float seconds, bool translated,
                                    Language::Composer compose);
};
