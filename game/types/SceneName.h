/*
 * Scene identifiers with their spelled names, plus the helper that builds the stored name from a
 * scene's value and spelling.
 */
#pragma once
#include <string>

#include "game/types/EnumNames.h"

// The five scenes.
enum class SceneName : int {
    Main = 0,
    Level = 1,
    Game = 2,
    Farm = 3,
    Editor = 4,
};

template <>
struct EnumTable<SceneName> {
    static constexpr std::array<std::pair<SceneName, std::string_view>, 5> entries{{
        {SceneName::Main, "Main"},
        {SceneName::Level, "Level"},
        {SceneName::Game, "Game"},
        {SceneName::Farm, "Farm"},
        {SceneName::Editor, "Editor"},
    }};
};

// The name the scene is stored under: "01Main" ... "05Editor".
inline std::string SceneFileName(SceneName scene) {
    // The number is the value plus one, so Farm (3) gives "04Farm"; the fixed "0" yields two
    // digits only while that number stays below 10.
    return "0" + std::to_string(ToInt(scene) + 1) + std::string(EnumName(scene));
}
