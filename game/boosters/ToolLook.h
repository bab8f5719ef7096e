#pragma once
#include <array>

namespace engine {
class Text;
}

// The picture of each of the seven tools (index tool − 1), wherever a tool is shown: the tools bar,
// the level information panel, the shop and the unlock announcement.
struct ToolLook {
    static constexpr int kToolCount = 7;
    static constexpr std::array<const char*, kToolCount> kSprites{
        "ToolHammer", "ToolRow", "ToolColumn", "ToolShuffle", "LevelToolRocket", "LevelToolBomb", "LevelToolOrb"};
    // The English name of each tool, the key of its localised name.
    static constexpr std::array<const char*, kToolCount> kNames{"Hammer",      "Row sweep", "Column sweep", "Shuffle",
                                                                "Rocket drop", "Bomb drop", "Disco drop"};

    static bool IsTool(int tool) { return tool >= 1 && tool <= kToolCount; }
    static const char* Sprite(int tool) { return kSprites[static_cast<std::size_t>(IsTool(tool) ? tool - 1 : 0)]; }
    static const char* Name(int tool) { return kNames[static_cast<std::size_t>(IsTool(tool) ? tool - 1 : 0)]; }
    // Shows the tool's name on `label` in the chosen language.
    static void ShowName(engine::Text& label, int tool);

    // Tells the player which level unlocks `tool`: a tool a gift pack stocked before then shows its
    // count, and a tap on it would otherwise do nothing without a word.
    static constexpr const char* kLockedNotice = "UIToolLocked";
    static constexpr const char* kOpensAtLevel = "Opens at level #";
    static constexpr float kLockedNoticeTime = 2.5f;
    static void TellUnlockLevel(int tool);
};
