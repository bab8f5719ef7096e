/*
 * Lays out a reward vector as a row of icons with counts beneath, skipping entries of zero or
 * less. A first pass counts the entries to show, since the strip's width and the first position
 * depend on that number; a second pass creates them.
 */
#include "game/economy/RewardStrip.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/frame/UiBuild.h"

engine::GameObject* RewardStrip::Build(engine::GameObject* parent, const RewardVector& reward, glm::vec2 centre,
                                       float itemWidth) {
    int shown = 0;
    for (int count : reward) shown += count > 0;
    const float iconSize = itemWidth * 0.82f;
    engine::GameObject* strip =
        UiBuild::Element(parent, "Contents", centre, {itemWidth * static_cast<float>(shown), itemWidth * 1.3f});
    // Three entries of width 100 sit at -100, 0 and 100; a single one sits at 0.
    float x = -itemWidth * static_cast<float>(shown - 1) * 0.5f;
    for (std::size_t i = 0; i < reward.size(); ++i) {
        if (reward[i] <= 0) continue;
        // The index also picks the icon, so the vector must not have more entries than kIcons.
        engine::Image* icon =
            UiBuild::Image(strip, "Item" + std::to_string(i), kIcons[i], {x, itemWidth * 0.16f}, {iconSize, iconSize});
        icon->raycastTarget = false;
        // Gold reads as an amount, the others as counts.
        const std::string count = (i == 0 ? "" : "x") + std::to_string(reward[i]);
        engine::Text* label =
            UiBuild::Text(strip, "Count" + std::to_string(i), count, static_cast<int>(itemWidth * 0.34f),
                          {x, -itemWidth * 0.46f}, {itemWidth * 1.1f, itemWidth * 0.4f});
        label->bold = true;
        x += itemWidth;
    }
    return strip;
}
