#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/ItemBase.h"
#include "game/types/EffectType.h"

// What the obstacles and collectables share: the guard every hit passes, the ways a piece leaves the
// board, its pulse and its report to the goals.
class ItemObstacle : public ItemBase {
public:
    // The picture on the piece's own object.
    engine::SpriteRenderer* picture = nullptr;

    void Init(int x, int y, int value) override;
    // Entry `index` of a kind's pictures; an index outside them shows the nearest one.
    static const std::string& PictureOf(const std::vector<std::string>& sprites, int index);
    // A colour drawn from the level's colours.
    int RandomLevelColour() const;
    // The sprite names prefix + first ... prefix + last.
    static std::vector<std::string> Numbered(const std::string& prefix, int first, int last);

protected:
    // Starts a hit: false, and nothing changes, while the piece is busy or once it has left its cell,
    // which it keeps in the grid until the refill.
    bool BeginHit();
    // A hit that the piece refuses leaves it as it was, not busy.
    void RefuseHit();
    void BusyFor(float seconds);
    // Empties the cell for the refill; from now on the piece takes no hit until the pool gives it out.
    void EmptyCell();
    bool IsRemoved() const { return removed; }
    // Swells to 1.1 and back in 0.2 s; `done` runs at the end.
    void Pulse(std::function<void()> done = {});
    void Pulse(engine::GameObject& object, std::function<void()> done = {});
    void FadeOutRemoval();
    // Fades every picture under `object` out in 0.2 s; `done` runs at the end.
    void FadeOut(engine::GameObject& object, std::function<void()> done);
    void ShrinkRemoval();
    void InstantRemoval();
    // Counts towards the goal of (itemType, value), with an icon flying from the piece.
    void ReportToGoals(::ItemType itemType, int value);
    void ReportToGoals(::ItemType itemType, int value, glm::vec3 from);
    void ShowEffect(EffectType kind, float lifetime = 1.f);
    void ShowPicture(const std::vector<std::string>& sprites, int index);

private:
    bool removed = false;
};

// Builds the object of a kind: the component, its picture and the touch area every piece carries.
template <class Kind>
Kind* BuildObstacle(engine::GameObject& root, const std::string& sprite) {
    auto* item = root.AddComponent<Kind>();
    item->picture = root.AddComponent<engine::SpriteRenderer>();
    item->picture->sprite = sprite;
    item->picture->size = glm::vec2(ItemBase::kPieceSize);
    root.AddComponent<engine::BoxCollider>()->size = glm::vec2(ItemBase::kTouchSize);
    return item;
}
