/*
 * Walks object trees depth first and flattens the enabled drawables into one list, which is then
 * sorted by layer, order and sequence. The canvas key travels down the recursion as a pointer, so
 * a nested canvas that sorts itself replaces it for its own subtree and leaves its siblings alone.
 * Both world-wide collectors run the same walk, while the overload taking roots builds a list the
 * caller owns.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

struct SortKey {
    int layer;
    int order;
};

// Everything drawn, or (`targetsOnly`) just the UI graphics a press can land on.
template <bool targetsOnly>
void CollectFrom(const GameObject& object, const SortKey* canvasKey, std::vector<DrawItem>& out) {
    // Returning here drops the whole subtree, since children are reached only through their
    // parent.
    if (!object.ActiveSelf()) return;
    SortKey ownKey{};
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsEnabled() && canvas->SortsItself()) {
        ownKey = {canvas->sortingLayer, canvas->sortingOrder};
        // Points into this call's own frame, which outlives the recursion into the children below.
        canvasKey = &ownKey;
    }
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (component->GetKind() == Component::Kind::Renderer && !targetsOnly) {
            const auto* renderer = static_cast<const Renderer*>(component.get());
            out.push_back({renderer->sortingLayer, renderer->sortingOrder, out.size(), renderer});
        } else if (component->GetKind() == Component::Kind::Graphic && canvasKey) {
            // A graphic with no self-sorting canvas on its object or above has no key and is left
            // out.
            const auto* graphic = static_cast<const Graphic*>(component.get());
            if (!targetsOnly || graphic->raycastTarget)
                out.push_back({canvasKey->layer, canvasKey->order, out.size(), graphic});
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectFrom<targetsOnly>(*object.Child(i), canvasKey, out);
}

// Ties keep hierarchy order through the sequence, without the buffer a stable sort would allocate.
void Sort(std::vector<DrawItem>& items) {
    // Sequences are unique within a list, so no two items tie: with equal layer and order,
    // sequence 5 comes before 9.
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
}

template <bool targetsOnly>
const std::vector<DrawItem>& CollectWorld() {
    // Each instantiation has its own vector, so collecting raycast targets leaves the drawing list
    // intact.
    static std::vector<DrawItem> items;
    items.clear();
    const World& world = World::Get();
    for (const auto* roots : {&world.SceneRoots(), &world.PersistentRoots()})
        for (const auto& root : *roots) CollectFrom<targetsOnly>(*root, nullptr, items);
    Sort(items);
    return items;
}

}  // namespace

const std::vector<DrawItem>& DrawList::Collect() { return CollectWorld<false>(); }

const std::vector<DrawItem>& DrawList::CollectRaycastTargets() { return CollectWorld<true>(); }

std::vector<DrawItem> DrawList::Collect(const std::vector<const GameObject*>& roots) {
    std::vector<DrawItem> items;
    for (const GameObject* root : roots) CollectFrom<false>(*root, nullptr, items);
    Sort(items);
    return items;
}

}  // namespace engine
