#pragma once
#include <array>

#include <glm/vec2.hpp>

#include "game/types/RewardVector.h"

namespace engine {
class GameObject;
}

// What a pack holds, shown before it is bought: one icon with its count for every entry of a
// reward vector that is not zero, in a row centred on a point.
class RewardStrip {
public:
    // The icon of each entry of a reward vector, in vector order.
    static constexpr std::array<const char*, 11> kIcons{"IconGold",  "IconLife",    "IconTool1", "IconTool2",
                                                        "IconTool3", "IconTool4",   "IconTool5", "IconTool6",
                                                        "IconTool7", "IconChicken", "IconSheep"};

    // `itemWidth` is the room of one entry; the icon takes most of it, the count sits below.
    static engine::GameObject* Build(engine::GameObject* parent, const RewardVector& reward, glm::vec2 centre,
                                     float itemWidth);
};
