/*
 * Finds the touch area under a world point by walking the active scene tree and carrying the best
 * hit so far through the recursion.
 */
#include "engine/core/Physics.h"

#include "engine/core/BoxCollider.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// In hierarchy order through the active tree, the last of the nearest (largest z) wins.
void HitIn(const GameObject& object, const glm::vec3& point, BoxCollider*& best, float& bestZ) {
    for (const auto& component : object.Components()) {
        if (component->GetKind() != Component::Kind::BoxCollider || !component->IsEnabled()) continue;
        // The kind check above makes this static_cast valid without a dynamic_cast.
        auto* collider = static_cast<BoxCollider*>(component.get());
        if (!collider->Contains(point)) continue;
        const float z = collider->transform().GetPosition().z;
        // `!best` lets a first hit with negative z count although bestZ starts at 0. With hits at
        // z 1, 3 and 3, the third wins because of >=.
        if (!best || z >= bestZ) {
            best = collider;
            bestZ = z;
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (const GameObject& child = *object.Child(i); child.ActiveSelf()) HitIn(child, point, best, bestZ);
}

}  // namespace

BoxCollider* Physics::Raycast(glm::vec3 point) {
    BoxCollider* best = nullptr;
    float bestZ = 0.f;
    World& world = World::Get();
    // Persistent roots are walked last, so they win ties against scene objects.
    for (auto* roots : {&world.SceneRoots(), &world.PersistentRoots()})
        for (const auto& root : *roots)
            if (root->ActiveSelf()) HitIn(*root, point, best, bestZ);
    return best;
}

}  // namespace engine
