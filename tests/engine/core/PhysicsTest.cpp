#include <gtest/gtest.h>

#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Physics.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
    static BoxCollider* Box(const char* name, GameObject* parent, float z) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform.localPosition = {0.f, 0.f, z};
        return object->AddComponent<BoxCollider>();
    }
};

// Boxes over one point, nearest the camera first: of equals the last in hierarchy order (a child
// before its parent's later sibling), what is switched off passed through, the persistent roots
// after the scene's.
TEST_F(PhysicsTest, TheNearestLiveBoxUnderThePointIsHit) {
    GameObject* board = GameObject::Create("Board");
    BoxCollider* low = Box("Low", board, 0.f);
    BoxCollider* nested = Box("Nested", low->gameObject, 1.f);
    BoxCollider* high = Box("High", board, 1.f);
    GameObject* kept = GameObject::Create("Kept");
    GameObject::DontDestroyOnLoad(kept);
    BoxCollider* under = Box("Under", kept, -1.f);
    const glm::vec3 point{0.2f, -0.3f, 0.f};

    EXPECT_EQ(Physics::Raycast(point), high);
    high->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(point), nested);
    nested->gameObject->SetActive(false);
    EXPECT_EQ(Physics::Raycast(point), low);
    board->SetActive(false);
    EXPECT_EQ(Physics::Raycast(point), under);
    EXPECT_EQ(Physics::Raycast({0.6f, 0.f, 0.f}), nullptr) << "beside every box";
}

}  // namespace
