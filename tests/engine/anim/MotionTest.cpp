#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Motion.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kFrame = Time::fixedStep;

class MotionTest : public testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        object = GameObject::Create("Piece");
        Motion::SetReduced(true);
    }
    void TearDown() override { World::Reset(); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Frame(kFrame);
    }
    std::function<void()> NoteFrame(int& frame) {
        return [&frame] { frame = static_cast<int>(Time::frameCount); };
    }

    GameObject* object = nullptr;
};

// A punch with motion reduced moves nothing, yet ends when it would have, for what waits on it.
TEST_F(MotionTest, APunchStaysPutButEndsOnItsTime) {
    int completed = -1;
    Tweens::PunchScale(*object, glm::vec3(0.5f), 0.5f, 6).OnComplete(NoteFrame(completed));
    for (int frame = 1; frame <= 30; ++frame) {
        Frames(1);
        ASSERT_EQ(object->transform.localScale, glm::vec3(1.f)) << "frame " << frame;
    }
    EXPECT_EQ(completed, 30);
}

// An endless swing holds its start while motion is reduced and swings again once it is not.
TEST_F(MotionTest, AnEndlessSwingHoldsItsStartUntilMotionComesBack) {
    Tweens::MoveLocal(*object, {1.f, 0.f, 0.f}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Frames(45);
    EXPECT_EQ(object->transform.localPosition.x, 0.f);
    Motion::SetReduced(false);
    Frames(1);
    EXPECT_GT(object->transform.localPosition.x, 0.1f);
}

// A decorative tween runs, delay included, in a third of its time; any other tween keeps its own.
TEST_F(MotionTest, ADecorativeTweenTakesAThirdOfItsTimeAndOthersTheirWholeTime) {
    struct Case {
        bool decorative;
        bool reduced;
        int lastFrame;
    };
    // 0.3 s of delay and 0.6 s of flight: 54 frames, or 18.
    for (const Case c : {Case{true, true, 18}, Case{true, false, 54}, Case{false, true, 54}}) {
        World::Reset();
        Motion::SetReduced(c.reduced);
        GameObject* flyer = GameObject::Create("Icon");
        int completed = -1;
        Tween& flight = Tweens::Move(*flyer, {0.f, 2.f, 0.f}, 0.6f).SetDelay(0.3f).OnComplete(NoteFrame(completed));
        if (c.decorative) flight.Decorative();
        Frames(60);
        EXPECT_EQ(completed, c.lastFrame) << "decorative " << c.decorative << ", reduced " << c.reduced;
        EXPECT_EQ(flyer->transform.localPosition.y, 2.f);
    }
}

TEST_F(MotionTest, ADecorativeWaitIsAThirdOnlyWhileMotionIsReduced) {
    EXPECT_FLOAT_EQ(Motion::DecorativeTime(1.2f), 0.4f);
    Motion::SetReduced(false);
    EXPECT_FLOAT_EQ(Motion::DecorativeTime(1.2f), 1.2f);
}

TEST_F(MotionTest, AResetWorldMovesFullyAgain) {
    World::Reset();
    EXPECT_FALSE(Motion::Reduced());
}

}  // namespace
}  // namespace engine
