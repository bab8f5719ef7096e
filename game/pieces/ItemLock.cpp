/*
 * Covers another piece and puts it in the lock's place on the first accepted hit. Init unpacks the
 * covered kind and its value from the lock's own value, RefreshSymbol draws that piece under the
 * chains, and Trigger hands the same kind and value to Replace.
 */
#include "game/pieces/ItemLock.h"

#include "engine/services/Resources.h"
#include "game/frame/ManagerComfort.h"
#include "game/pieces/ItemFlower.h"
#include "game/types/BombType.h"
#include "game/types/LockedItem.h"

namespace {
constexpr float kBusyTime = 0.1f;

// For these kinds a value of 0 means that no colour is set. Init then draws one and keeps it, so
// the piece revealed has the colour shown under the chains.
bool IsColoured(ItemType kind) {
    return kind == ItemType::ItemNormal || kind == ItemType::ItemBoxColor || kind == ItemType::ItemBallColor;
}

// The covered kinds that read no value of their own.
bool TakesNoValue(ItemType kind) {
    // Init sets the value of these kinds to 0 whatever the last digit says; an egg is therefore
    // revealed uncoloured.
    switch (kind) {
        case ItemType::ItemBallNormal:
        case ItemType::ItemIceCream1X1:
        case ItemType::ItemJelly:
        case ItemType::ItemMonster:
        case ItemType::ItemEgg: return true;
        default: return false;
    }
}
}  // namespace

void ItemLock::Init(int x, int y, int value) {
    ItemObstacle::Init(x, y, value);
    ItemType = ItemType::ItemLock;
    CanFall = false;
    // The level reader refuses a lock that covers no kind; a plain piece stands in for safety.
    lockItemType = LockedItemType(value / 10).value_or(ItemType::ItemNormal);
    // The last digit is the covered piece's value, the digits before it the kind: 123 gives kind
    // number 12 and value 3.
    lockItemValue = value % 10;
    if (TakesNoValue(lockItemType)) lockItemValue = 0;
    else if (lockItemValue == 0 && IsColoured(lockItemType)) lockItemValue = RandomLevelColour();
    RefreshSymbol();
}

// Reads lockItemType and lockItemValue, so both must be settled first. Only a plain piece's
// picture goes through ManagerComfort.
void ItemLock::RefreshSymbol() {
    const std::string& covered = PictureOf(CoveredPictures(), CoveredPictureIndex());
    itemSpriteRenderer->sprite =
        lockItemType == ItemType::ItemNormal ? ManagerComfort::Instance()->PiecePicture(covered) : covered;
}

void ItemLock::Bomb(bool) { Trigger(Value, false); }

void ItemLock::Match(bool) { Trigger(Value, false); }

void ItemLock::Trigger(int, bool) {
    if (!BeginHit()) return;
    // The effect and the busy time start while the lock still holds the cell; Replace then gives
    // it to the covered piece.
    ShowEffect(EffectType::DesLock);
    BusyFor(kBusyTime);
    ItemBase* revealed = Replace(lockItemType, lockItemValue, false);
    // The flower counts as hit in this move, so that it does not close at its end.
    if (auto* flower = dynamic_cast<ItemFlower*>(revealed)) flower->triggeredFlower = true;
}

const std::vector<std::string>& ItemLock::CoveredPictures() const {
    // A new covered kind needs a case here and a list filled in BuildTemplate; without the case it
    // would show a plain piece's picture.
    switch (lockItemType) {
        case ItemType::ItemBoxNormal: return boxNormalSprite;
        case ItemType::ItemBoxColor: return boxColorSprite;
        case ItemType::ItemBallNormal: return ballNormalSprite;
        case ItemType::ItemBallColor: return ballColorSprite;
        case ItemType::ItemCorn: return cornSprite;
        case ItemType::ItemIceCream1X1: return iceCreamSprite;
        case ItemType::ItemJelly: return jellySprite;
        case ItemType::ItemMonster: return monsterSprite;
        case ItemType::ItemEgg: return eggSprite;
        case ItemType::ItemFlower: return flowerSprite;
        case ItemType::ItemCake: return cakeSprite;
        case ItemType::ItemHoneyBox: return jellyBoxSprite;
        default: return itemNormalSprite;
    }
}

int ItemLock::CoveredPictureIndex() const {
    // The honey box has a single picture, used whatever its value.
    if (lockItemType == ItemType::ItemHoneyBox) return 0;
    // The numbered lists start at value 1, so value 3 is index 2.
    return lockItemValue - 1;
}

void ItemLock::BuildTemplate(engine::GameObject& root) {
    auto* lock = root.AddComponent<ItemLock>();
    engine::GameObject* covered = engine::GameObject::Create("Item", &root);
    lock->itemSpriteRenderer = covered->AddComponent<engine::SpriteRenderer>();
    lock->itemSpriteRenderer->size = glm::vec2(ItemBase::kPieceSize);
    engine::GameObject* chains = engine::GameObject::Create("Lock", &root);
    lock->lcokSpriteRenderer = chains->AddComponent<engine::SpriteRenderer>();
    lock->lcokSpriteRenderer->sprite = "ItemLock";
    lock->lcokSpriteRenderer->size = glm::vec2(ItemBase::kPieceSize);
    // Draws the chains over the covered piece, whose renderer keeps its default order.
    lock->lcokSpriteRenderer->sortingOrder = 1;
    // The piece's own picture is the chains; the covered piece is reached through
    // itemSpriteRenderer only.
    lock->picture = lock->lcokSpriteRenderer;
    root.AddComponent<engine::BoxCollider>()->size = glm::vec2(ItemBase::kTouchSize);

    // These lists must keep the order of the values, since CoveredPictureIndex turns a value
    // straight into an index.
    lock->itemNormalSprite = ItemObstacle::Numbered("ItemNormal", 1, ColourCount);
    lock->boxNormalSprite = ItemObstacle::Numbered("ItemBoxNormal", 1, 3);
    lock->boxColorSprite = ItemObstacle::Numbered("ItemBoxColor", 1, ColourCount);
    lock->ballNormalSprite = {"ItemBallNormal"};
    lock->ballColorSprite = ItemObstacle::Numbered("ItemBallColor", 1, ColourCount);
    lock->cornSprite = ItemObstacle::Numbered("ItemCorn", 1, 3);
    lock->iceCreamSprite = {"ItemIceCream1X1"};
    lock->jellySprite = {"ItemJelly"};
    lock->monsterSprite = {"ItemMonster"};
    // Index 0: a locked egg is always uncoloured.
    lock->eggSprite = {"ItemEgg0"};
    lock->flowerSprite = ItemObstacle::Numbered("ItemFlower", 1, 2);
    lock->cakeSprite = ItemObstacle::Numbered("ItemCake", 1, 3);
    lock->jellyBoxSprite = {"ItemHoneyBox"};
}
