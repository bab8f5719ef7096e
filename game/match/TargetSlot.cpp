#include "game/match/TargetSlot.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/UiBuild.h"
#include "game/types/TargetType.h"

void TargetSlot::ShowTargetCount(int value, int maxValue, bool showCount) {
    numText->text = std::to_string(maxValue - value);
    const bool done = showCount && value == maxValue;
    mark->SetActive(done);
    numText->gameObject->SetActive(showCount && value < maxValue);
    if (done) ManagerAudio::Instance()->PlaySound(SoundName::CollectDone);
}

void TargetSlot::SetLayer(SortingLayer layer) { GetComponent<engine::Canvas>()->sortingLayer = ToInt(layer); }

engine::Image* TargetSlot::Icon() const { return gameObject->GetComponentInChildren<engine::Image>(true); }

namespace {
constexpr glm::vec2 kSlotSize{120.f, 130.f};
constexpr glm::vec2 kIconSize{80.f, 80.f};

// The icon carries its own canvas so that it can be lifted above the tutorial mask or fly over the
// board on another drawing layer than the display it belongs to.
void BuildTargetSlot(engine::GameObject& root, const std::string& sprite) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->sizeDelta = kSlotSize;
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    auto* slot = root.AddComponent<TargetSlot>();
    // A piece's size at board scale 1: a flying icon, scaled like the board, leaves at its piece's size.
    UiBuild::Image(&root, "Icon", sprite, {0.f, 12.f}, kIconSize)->raycastTarget = false;
    slot->numText = UiBuild::Text(&root, "Num", "0", 38, {0.f, -46.f}, {120.f, 46.f});
    slot->numText->bold = true;
    engine::Image* tick = UiBuild::Image(&root, "Mark", "Check", {32.f, -30.f}, {60.f, 60.f});
    tick->raycastTarget = false;
    slot->mark = tick->gameObject;
    slot->mark->SetActive(false);
}

// The goal kinds whose pieces are in the game, with their pictures.
const std::pair<TargetType, const char*> kIcons[] = {
    {TargetType::TargetItem01, "TargetItem1"},
    {TargetType::TargetItem02, "TargetItem2"},
    {TargetType::TargetItem03, "TargetItem3"},
    {TargetType::TargetItem04, "TargetItem4"},
    {TargetType::TargetItem05, "TargetItem5"},
    {TargetType::TargetItem06, "TargetItem6"},
    {TargetType::TargetSlotBubble, "TargetBubble"},
    // Obstacles and collectables show themselves as they look when they are taken.
    {TargetType::TargetBallNormal, "ItemBallNormal"},
    {TargetType::TargetBallColor1, "ItemBallColor1"},
    {TargetType::TargetBallColor2, "ItemBallColor2"},
    {TargetType::TargetBallColor3, "ItemBallColor3"},
    {TargetType::TargetBallColor4, "ItemBallColor4"},
    {TargetType::TargetBallColor5, "ItemBallColor5"},
    {TargetType::TargetBallColor6, "ItemBallColor6"},
    {TargetType::TargetItemBoxNormal, "ItemBoxNormal1"},
    {TargetType::TargetItemBoxColor1, "ItemBoxColor1"},
    {TargetType::TargetItemBoxColor2, "ItemBoxColor2"},
    {TargetType::TargetItemBoxColor3, "ItemBoxColor3"},
    {TargetType::TargetItemBoxColor4, "ItemBoxColor4"},
    {TargetType::TargetItemBoxColor5, "ItemBoxColor5"},
    {TargetType::TargetItemBoxColor6, "ItemBoxColor6"},
    {TargetType::TargetItemBoxIron, "ItemBoxIron"},
    {TargetType::TargetItemCake, "ItemCake3"},
    {TargetType::TargetItemCorn, "ItemCorn1"},
    {TargetType::TargetItemEggNormal, "ItemEgg0"},
    {TargetType::TargetItemEggColor1, "ItemEgg1"},
    {TargetType::TargetItemEggColor2, "ItemEgg2"},
    {TargetType::TargetItemEggColor3, "ItemEgg3"},
    {TargetType::TargetItemEggColor4, "ItemEgg4"},
    {TargetType::TargetItemEggColor5, "ItemEgg5"},
    {TargetType::TargetItemEggColor6, "ItemEgg6"},
    {TargetType::TargetItemFlower, "ItemFlower2"},
    {TargetType::TargetItemMonster, "ItemMonster"},
    {TargetType::TargetItemSheep, "ItemSheep"},
    {TargetType::TargetItemHoney, "ItemHoney"},
    {TargetType::TargetItemJelly, "ItemJelly"},
    {TargetType::TargetItemGem, "ItemGemUnlocked"},
    {TargetType::TargetItemLight, "ItemLight2"},
    {TargetType::TargetItemIceCream, "ItemIceCream1X1"},
    // The 2 x 2 obstacles count a bear, a slice of watermelon or a bottle of soda.
    {TargetType::TargetItemBear, "ItemBear2"},
    {TargetType::TargetItemWatermelon, "WatermelonSlice"},
    {TargetType::TargetItemSodaBox, "SodaBottleIcon"},
};

}  // namespace

void TargetSlot::RegisterTemplates() {
    for (const auto& [kind, sprite] : kIcons) {
        const std::string picture = sprite;
        engine::Resources::RegisterTemplate("Prefab/Target/" + std::string(EnumName(kind)),
                                            [picture](engine::GameObject& root) { BuildTargetSlot(root, picture); });
    }
}
