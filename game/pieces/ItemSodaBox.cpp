/*
 * Runs a crate whose parts send their hits to the main part, where a row of flags tells which
 * bottles are left. Init fills the flags from the layout, Bomb picks one of the remaining bottles
 * at random and Trigger passes on a colour. Both end in TriggerBottle, which clears the flag and
 * then shows or hides the bottle objects to match. When no flag is left, the whole block is
 * emptied and its parts removed.
 */
#include "game/pieces/ItemSodaBox.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "game/board/PooledEffect.h"
#include "game/board/LevelBoard.h"

namespace {
constexpr float kBusyTime = 0.25f;
constexpr float kEffectTime = 1.f;
constexpr float kJumpLow = 0.1f;
constexpr float kJumpHigh = 0.3f;
constexpr float kJumpShortest = 0.2f;
constexpr float kJumpLongest = 0.3f;
// The bottles a new crate holds, by layout.
constexpr std::array<std::array<bool, ItemSodaBox::kBottles>, 2> kBottlesOfLayout{{
    {true, true, true, true, true, false},
    {true, true, true, true, false, false},
}};
// Indexed by colour - 1 like the bottles, so the order must follow the colours.
constexpr std::array<EffectType, ItemSodaBox::kBottles> kBottleEffects{EffectType::DesBottle1, EffectType::DesBottle2,
                                                                       EffectType::DesBottle3, EffectType::DesBottle4,
                                                                       EffectType::DesBottle5, EffectType::DesBottle6};
// Bottles are drawn a little narrower than tall, standing in the crate.
constexpr glm::vec2 kBottleSize{0.32f, 0.64f};

// Any value but 1, such as 2 or -1, becomes layout 0, so the result stays inside the two-entry
// tables.
std::size_t LayoutOf(int value) { return value == 1 ? 1 : 0; }
}  // namespace

void ItemSodaBox::Init(int x, int y, int value) {
    ItemBlock::Init(x, y, value);
    ItemType = ItemType::ItemSodaBox;
    const std::size_t layout = LayoutOf(Value);
    isShowSodaBottle = kBottlesOfLayout[layout];
    for (std::size_t i = 0; i < sodaBottle.size(); ++i) {
        // A jump still running would go on moving the bottle away from the place set next.
        engine::Tweens::Kill(*sodaBottle[i]);
        sodaBottle[i]->transform.localPosition = {bottlePos[layout][i], 0.f, 0.f};
        sodaBottle[i]->SetActive(isShowSodaBottle[i]);
    }
}

void ItemSodaBox::Bomb(bool) {
    auto& main = static_cast<ItemSodaBox&>(Main());
    // Holds colours, not indexes: flags 0 and 3 give 1 and 4, as TriggerBottle expects.
    std::vector<int> left;
    for (int i = 0; i < kBottles; ++i)
        if (main.isShowSodaBottle[static_cast<std::size_t>(i)]) left.push_back(i + 1);
    if (left.empty()) return;
    main.TriggerBottle(engine::Random::Pick(left));
}

void ItemSodaBox::Match(bool) {}

void ItemSodaBox::Trigger(int value, bool) { static_cast<ItemSodaBox&>(Main()).TriggerBottle(value); }

void ItemSodaBox::TriggerBottle(int value) {
    if (!BeginHit()) return;
    // Colour 1 is index 0; a value of 0 or 7 lies outside the crate and knocks out nothing.
    const int i = value - 1;
    const bool isColour = i >= 0 && i < kBottles;
    if (isColour && isShowSodaBottle[static_cast<std::size_t>(i)]) {
        ReportToGoals(ItemType::ItemSodaBox, Value);
        const float scale = Board().matchMap->scale;
        // Each bottle draws its own height and time, so they do not jump in step.
        for (engine::GameObject* bottle : sodaBottle) {
            engine::Tweens::Jump(*bottle, bottle->transform.GetPosition(),
                                 scale * engine::Random::Range(kJumpLow, kJumpHigh), 1,
                                 engine::Random::Range(kJumpShortest, kJumpLongest));
        }
        ShowPooledEffect(kBottleEffects[static_cast<std::size_t>(i)],
                         sodaBottle[static_cast<std::size_t>(i)]->transform.GetPosition(), kEffectTime);
    }
    if (isColour) isShowSodaBottle[static_cast<std::size_t>(i)] = false;
    for (std::size_t b = 0; b < sodaBottle.size(); ++b) sodaBottle[b]->SetActive(isShowSodaBottle[b]);
    // Layout 0 starts with five bottles and layout 1 with four, so the crate goes with the fifth
    // or the fourth.
    if (std::any_of(isShowSodaBottle.begin(), isShowSodaBottle.end(), [](bool shown) { return shown; })) {
        BusyFor(kBusyTime);
        return;
    }
    ShowBlockEffect(EffectType::DesBottleBox, kEffectTime);
    EmptyBlock();
    RemoveParts();
    BusyFor(kBusyTime);
}

void ItemSodaBox::BuildTemplate(engine::GameObject& root) {
    auto* box = BuildBlock<ItemSodaBox>(root, "ItemSodaBox");
    // The outer index is the layout, the inner one the bottle. Places of bottles that a layout
    // leaves out are filled in too, but those bottles stay hidden.
    box->bottlePos = {{{-0.4f, -0.2f, 0.f, 0.2f, 0.4f, 0.4f}, {-0.4f, -0.15f, 0.15f, 0.4f, 0.4f, 0.4f}}};
    for (int i = 0; i < ItemSodaBox::kBottles; ++i) {
        engine::GameObject* bottle = engine::GameObject::Create("Bottle" + std::to_string(i + 1), box->blockPicture);
        auto* sprite = bottle->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = "ItemSodaBottle" + std::to_string(i + 1);
        sprite->size = kBottleSize;
        box->sodaBottle[static_cast<std::size_t>(i)] = bottle;
    }
    engine::GameObject* front = engine::GameObject::Create("Front", box->blockPicture);
    auto* rim = front->AddComponent<engine::SpriteRenderer>();
    rim->sprite = "ItemSodaBoxFront";
    rim->size = glm::vec2(ItemBlock::kBlockSize);
}
