/*
 * Checks the life of a pooled object: built from a template when none is idle, handed out parked
 * and inactive, and taken back at once or after a delay without being stored twice. The registered
 * template counts its runs, which is how the tests tell a new object from a reused one. The rest
 * covers what a scene change does to idle objects and what a kind without a template returns.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "game/frame/ManagerPool.h"
#include "game/types/ItemType.h"
#include "support/GameHarness.h"

namespace {

int made = 0;

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        made = 0;
        // The template adds nothing to the object, as the tests need just its identity, transform,
        // parent and active flag.
        engine::Resources::RegisterTemplate("TestPool/ItemNormal", [](engine::GameObject&) { ++made; });
    }
    GameHarness game;
    // Makes the pool on the first call. The prefix and the enumerator's name together must spell
    // the registered template, here TestPool/ItemNormal.
    ObjectPool<ItemType>& Pool() {
        if (!pool) pool = std::make_unique<ObjectPool<ItemType>>("TestPool/", *ManagerPool::Instance());
        return *pool;
    }
    std::unique_ptr<ObjectPool<ItemType>> pool;
};

TEST_F(ObjectPoolTest, FirstRequestMakesOneObjectAndHandsItOut) {
    engine::GameObject* piece = Pool().GetObject(ItemType::ItemNormal);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Pool().IdleCount(ItemType::ItemNormal), 0u);
    // A new object arrives still parked: inactive, under the pool manager and far off at y =
    // 10000. The caller has to parent, place and activate it, as the delayed recycle test does.
    EXPECT_FALSE(piece->ActiveSelf());
    EXPECT_EQ(piece->Parent(), ManagerPool::Instance()->gameObject);
    EXPECT_EQ(piece->transform.localPosition, glm::vec3(0.f, 10000.f, 0.f));
}

TEST_F(ObjectPoolTest, RecyclingTwiceKeepsOneEntryAndTheObjectIsHandedOutOnce) {
    engine::GameObject* piece = Pool().GetObject(ItemType::ItemNormal);
    Pool().RecycleObject(ItemType::ItemNormal, piece);
    Pool().RecycleObject(ItemType::ItemNormal, piece);
    EXPECT_EQ(Pool().IdleCount(ItemType::ItemNormal), 1u);
    EXPECT_EQ(Pool().GetObject(ItemType::ItemNormal), piece);
    // The single idle entry went out on the line above, so this request finds nothing idle and
    // builds the second object.
    EXPECT_NE(Pool().GetObject(ItemType::ItemNormal), piece);
    EXPECT_EQ(made, 2);
}

TEST_F(ObjectPoolTest, DelayedRecycleLeavesTheObjectInPlaceUntilTheDelayEnds) {
    engine::GameObject* scene = engine::GameObject::Create("Board");
    engine::GameObject* piece = Pool().GetObject(ItemType::ItemNormal);
    piece->SetParent(scene, false);
    piece->transform.localPosition = {1.f, 2.f, 0.f};
    piece->transform.localScale = glm::vec3(0.5f);
    piece->SetActive(true);
    Pool().RecycleObject(ItemType::ItemNormal, piece, 0.5f);
    // A delay of 0.5 s is 30 frames at 60 per second: after 29 the piece is untouched, and the
    // next one returns it.
    game.Step(29);
    EXPECT_TRUE(piece->ActiveSelf());
    EXPECT_EQ(piece->Parent(), scene);
    game.Step(1);
    EXPECT_FALSE(piece->ActiveSelf());
    EXPECT_EQ(piece->Parent(), ManagerPool::Instance()->gameObject);
    EXPECT_EQ(piece->transform.localScale, glm::vec3(0.5f)) << "the next holder sets the scale it needs";
    // A delayed return racing an immediate one must not put the object in the stack twice.
    Pool().RecycleObject(ItemType::ItemNormal, piece, 0.1f);
    Pool().RecycleObject(ItemType::ItemNormal, piece);
    // Ten frames outlast the 0.1 s delay, which is six, so the late return has also run. The piece
    // was idle before both calls, and the count must still be one.
    game.Step(10);
    EXPECT_EQ(Pool().IdleCount(ItemType::ItemNormal), 1u);
}

TEST_F(ObjectPoolTest, IdleObjectsSurviveASceneChangeAndOnesLeftInTheSceneAreReplaced) {
    engine::GameObject* kept = Pool().GetObject(ItemType::ItemNormal);
    engine::GameObject* lost = Pool().GetObject(ItemType::ItemNormal);
    Pool().RecycleObject(ItemType::ItemNormal, kept);
    lost->SetParent(engine::GameObject::Create("Board"));
    Pool().RecycleObject(ItemType::ItemNormal, lost);
    // The pool is not told about this move, so it still lists the object as idle while the scene
    // owns it and will destroy it.
    lost->SetParent(engine::GameObject::Find("/Board"));  // a holder that took it back into the scene
    game.OpenScene(SceneName::Level);
    EXPECT_NE(Pool().GetObject(ItemType::ItemNormal), nullptr);
    // Two entries were idle but one died with the scene. Two requests therefore use the kept
    // object and one new build: 2 + 1 = 3.
    EXPECT_NE(Pool().GetObject(ItemType::ItemNormal), nullptr);
    EXPECT_EQ(made, 3) << "the object that died with the scene is replaced from the template";
}

TEST_F(ObjectPoolTest, AKindWithoutTemplateGivesNothing) { EXPECT_EQ(Pool().GetObject(ItemType::ItemCake), nullptr); }

}  // namespace
