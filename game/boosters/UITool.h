#pragma once
#include <array>

#include "game/frame/UIBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The four in-level tools under the board: strike one piece, sweep a row, sweep a column, shuffle.
// Index i of each array is tool i + 1.
class UITool : public UIBase {
public:
    static constexpr int kToolCount = 4;
    std::array<engine::Image*, kToolCount> toolSlot{};
    std::array<engine::Image*, kToolCount> toolImage{};
    std::array<engine::Text*, kToolCount> toolCountText{};
    std::array<engine::GameObject*, kToolCount> toolCountAdd{};
    std::array<engine::GameObject*, kToolCount> toolCountSlot{};

    void Init() override;
    // Redraws the buttons from the stock and the unlock flags.
    void ShowTool();
    // The press on tool button `toolIndex` (1 to 4). A locked tool, a busy board or a decided level
    // take nothing; an empty stock asks for the shop; pressing the tool being aimed puts it down.
    void UseTool(int toolIndex);
};
