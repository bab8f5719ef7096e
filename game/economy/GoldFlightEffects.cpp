// The pooled pieces of the coin flight into the gold display: the amount that rises from where the
// gold comes from, the coins themselves, and the shine where each coin lands.
#include "game/economy/GoldFlightEffects.h"

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"

namespace {
// The coins fly inside a UI element at a local scale of 20, where one local unit is a fifth of a
// world unit: this size makes a coin 64 view pixels wide.
constexpr glm::vec2 kCoinSize{3.2f, 3.2f};
// The shine is shown in the same UI element at scale 1, where a local unit is a view pixel.
constexpr glm::vec2 kShineSize{150.f, 150.f};

}  // namespace

void GoldFlightEffects::RegisterTemplates() {
    engine::Resources::RegisterTemplate("Prefab/Effect/GoldAddText", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->sizeDelta = {300.f, 90.f};
        auto* text = root.AddComponent<engine::Text>();
        text->fontSize = 64;
        text->bold = true;
        text->wrap = false;
        text->raycastTarget = false;
    });
    engine::Resources::RegisterTemplate("Prefab/Effect/GoldAni", [](engine::GameObject& root) {
        auto* coin = root.AddComponent<engine::SpriteRenderer>();
        coin->sprite = "IconGold";
        coin->size = kCoinSize;
        coin->sortingLayer = engine::SortingLayers::Effect;
    });
    engine::Resources::RegisterTemplate("Prefab/Effect/GoldAdd", [](engine::GameObject& root) {
        auto* shine = root.AddComponent<engine::SpriteRenderer>();
        shine->sprite = "Glow";
        shine->size = kShineSize;
        shine->sortingLayer = engine::SortingLayers::Effect;
        shine->sortingOrder = 1;
    });
}
