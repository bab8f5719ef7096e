/*
 * Walks the active objects of the scene roots, then of the persistent roots, and keeps the enabled
 * collider containing the point with the highest world z.
 */
#include "engine/core/Physics.h"

#include "engine/core/BoxCollider.h"
#include "engine/core/World.h"

namespace engine {

BoxCollider* Physics::Raycast(glm::vec3 point) {
    BoxCollider* best = nullptr;
    float bestZ = 0.f;
    World& world = World::Get();
    for (auto* roots : {&world.SceneRoots(), &world.PersistentRoots()}) {
        for (const auto& root : *roots) {
            for (BoxCollider* collider : root->GetComponentsInChildren<BoxCollider>()) {
                if (!collider->IsEnabled() || !collider->Contains(point)) continue;
                const float z = collider->transform().GetPosition().z;
                // Testing best first lets a hit at negative z count; >= hands ties to the later
                // collider, so persistent roots win over scene roots.
                if (!best || z >= bestZ) {
                    best = collider;
                    bestZ = z;
                }
            }
        }
    }
    return best;
}

}  // namespace engine
