/*
 * Plays keyed clips on a small object tree and checks the resulting pose, sprite, track state and
 * completion events. Clips address their targets by path below the object that holds the
 * animation. Most tests call Advance directly for exact times; one goes through the world's frame
 * to include the time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// A bee: a body and a wing that flaps over 0.2 s; "fly" moves the body up over 1 s.
class SkeletonAnimationTest : public ::testing::Test {
protected:
    // Resetting the world here as well as in TearDown keeps objects left by other tests out of
    // this one.
    void SetUp() override {
        World::Reset();
        GameObject* bee = GameObject::Create("Bee");
        wing = GameObject::Create("Wing", GameObject::Create("Body", bee))->AddComponent<SpriteRenderer>();
        animation = bee->AddComponent<SkeletonAnimation>();
        animation->AddClip(AnimationClip("flap", 0.2f)
                               .Rotation("Body/Wing", {{0.f, 0.f}, {0.1f, 40.f}, {0.2f, 0.f}})
                               .Frames("Body/Wing", {{0.f, "WingUp"}, {0.1f, "WingDown"}}));
        animation->AddClip(AnimationClip("fly", 1.f)
                               .Position("Body", {{0.f, glm::vec3(0.f)}, {1.f, glm::vec3(0.f, 2.f, 0.f)}})
                               .Alpha("Body/Wing", {{0.f, 1.f}, {1.f, 0.f}}));
        // Each event is stored as track and clip name, such as "0:flap", so one comparison covers
        // the order, the number and the track.
        animation->onComplete.Subscribe(
            [this](int track, const std::string& name) { completed.push_back(std::to_string(track) + ":" + name); });
    }
    void TearDown() override { World::Reset(); }
    GameObject& Body() const { return *wing->gameObject->Parent(); }

    SpriteRenderer* wing = nullptr;
    SkeletonAnimation* animation = nullptr;
    std::vector<std::string> completed;
};

TEST_F(SkeletonAnimationTest, InterpolatesKeysAndSwitchesFrames) {
    ASSERT_TRUE(animation->SetAnimation(0, "flap", true));
    // Halfway to the key at 0.1 s, so the rotation is half of 40. At 0.15 s it is halfway back,
    // again 20, but the sprite has changed: frames switch at their key and are not blended.
    animation->Advance(0.05f);
    EXPECT_NEAR(wing->transform().localEulerAngles.z, 20.f, 1e-4f);
    EXPECT_EQ(wing->sprite, "WingUp");
    animation->Advance(0.1f);
    EXPECT_NEAR(wing->transform().localEulerAngles.z, 20.f, 1e-4f);
    EXPECT_EQ(wing->sprite, "WingDown");
    animation->Advance(0.1f);  // 0.25 s: 0.05 s into the second loop
    EXPECT_NEAR(wing->transform().localEulerAngles.z, 20.f, 1e-4f);
    EXPECT_EQ(completed, std::vector<std::string>{"0:flap"});
}

TEST_F(SkeletonAnimationTest, AOnceAnimationHoldsItsLastPoseThenTheQueueFollows) {
    animation->SetAnimation(1, "fly", false);
    // A negative delay counts back from the end of the clip before it: 1 - 0.5 = 0.5 s.
    animation->AddAnimation(1, "flap", true, 0.5f - 1.f);  // half a second before "fly" ends
    animation->Advance(0.4f);
    EXPECT_EQ(animation->CurrentAnimation(1), "fly");
    EXPECT_NEAR(Body().transform.localPosition.y, 0.8f, 1e-4f);
    EXPECT_NEAR(wing->color.a, 0.6f, 1e-4f);
    animation->Advance(0.2f);  // 0.6 s: "flap" began at 0.5 s
    EXPECT_EQ(animation->CurrentAnimation(1), "flap");
    // "flap" has run for 0.1 s, its 40 degree key. The event for "fly" is expected already,
    // although it was replaced before its full second.
    EXPECT_NEAR(wing->transform().localEulerAngles.z, 40.f, 1e-3f);
    EXPECT_EQ(completed, std::vector<std::string>{"1:fly"});

    animation->SetAnimation(1, "fly", false);
    animation->Advance(5.f);
    EXPECT_NEAR(Body().transform.localPosition.y, 2.f, 1e-4f);
    animation->Advance(1.f);
    EXPECT_EQ(completed, (std::vector<std::string>{"1:fly", "1:fly"})) << "completes once";
}

TEST_F(SkeletonAnimationTest, TimeScaleAndUnknownNames) {
    EXPECT_FALSE(animation->SetAnimation(0, "sting", false));
    EXPECT_FALSE(animation->AddAnimation(0, "sting", false, 0.f));
    EXPECT_EQ(animation->CurrentAnimation(0), "");
    animation->timeScale = 0.5f;
    animation->SetAnimation(0, "fly", false);
    // Half a second at half speed is 0.25 s of the clip, so the body has risen a quarter of 2.
    World::Get().Frame(0.5f);
    EXPECT_NEAR(Body().transform.localPosition.y, 0.5f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, AQueueOnAnEmptyTrackWaitsItsDelay) {
    animation->AddAnimation(0, "fly", false, 0.3f);
    animation->Advance(0.2f);
    EXPECT_EQ(animation->CurrentAnimation(0), "");
    // 0.4 s have passed and the delay was 0.3 s; the clip gets the remaining 0.1 s at once, which
    // gives a height of 0.2.
    animation->Advance(0.2f);
    EXPECT_EQ(animation->CurrentAnimation(0), "fly");
    EXPECT_NEAR(Body().transform.localPosition.y, 0.2f, 1e-4f);
}

}  // namespace
