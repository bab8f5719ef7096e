/*
 * Steps the world frame by frame and checks where a tweened object stands and in which frame each
 * callback fires. A test starts tweens through Tweens, advances them with Frames, then compares
 * the target's values and the fired list, whose entries read name@frame. The fixture resets the
 * world before and after each test, so the frame count starts from zero and no tween leaks into
 * the next test. Half a second is thirty frames, and most expected frame numbers follow from that.
 * Values on the way are compared with a tolerance, end values mostly exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The expected frame numbers below hold only at sixty of these steps a second: 0.5 s is frame 30,
// 0.2 s is twelve frames.
constexpr float kFrame = Time::fixedStep;

class TweenTest : public testing::Test {
protected:
    // The reset also takes Time::frameCount back to zero, without which an entry such as done@30
    // would depend on the tests run before.
    void SetUp() override {
        World::Reset();
        object = GameObject::Create("Piece");
    }
    // Callbacks made by Note hold a pointer to this fixture, so their tweens have to go before the
    // fixture does.
    void TearDown() override { World::Reset(); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Frame(kFrame);
    }
    // Records the frame in which each named callback fires.
    std::function<void()> Note(std::string name) {
        // The name is copied into the closure, while the frame number is read when the callback
        // runs, not when it is made.
        return [this, name] { fired.push_back(name + "@" + std::to_string(Time::frameCount)); };
    }

    // Kept in firing order, so comparing the whole list checks which callbacks ran, when, and in
    // what order within a frame.
    std::vector<std::string> fired;
    // Counts the steps of a tween whose OnUpdate raises it, which shows the frame after which it
    // no longer ran.
    int updates = 0;
    // Belongs to the world that SetUp made: a test that resets the world halfway has to create the
    // object again before using it.
    GameObject* object = nullptr;
};

// The local position, which equals the world position only while the object has no parent that
// moves or scales it.
glm::vec3 Position(GameObject* o) { return o->transform.localPosition; }

// The callback is taken by value so that it lives in the coroutine's own frame across the wait.
Task NoteAfterOneFrame(std::function<void()> note) {
    // Even a wait of zero ends in the next frame, so the note falls in the same frame as the tween
    // and the scheduled call.
    co_await Wait(0.f);
    note();
}

// The frame runs the tweens as a step the animation module registers: after the sequences, before
// the scheduled calls; and a reset world has none left.
TEST_F(TweenTest, TweensAdvanceBetweenTheSequencesAndTheScheduledCallsAndGoWithAReset) {
    // The three are registered in the reverse of the expected order, so the result cannot come
    // from the order of registration.
    auto* owner = object->AddComponent<Component>();
    owner->Invoke(Note("scheduled"), 0.f);
    // One frame long, so its first step is also its last and it completes in frame 1.
    Tweens::Float(*object, 0.f, 1.f, kFrame, [](float) {}).OnComplete(Note("tween"));
    owner->StartCoroutine(NoteAfterOneFrame(Note("sequence")));
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"sequence@1", "tween@1", "scheduled@1"}));

    // Ten seconds long, so it is surely still running when the world is reset.
    Tweens::Float(*object, 0.f, 1.f, 10.f, [](float) {});
    // Counts the new tween alone, as the first one has completed. Without this check the zero
    // after the reset would prove nothing.
    ASSERT_EQ(TweenManager::ActiveCount(), 1u);
    World::Reset();
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTest, HalfSecondMoveEndsExactlyOnFrameThirtyAndCompletesThere) {
    // Start and end are decimals that floats cannot hold exactly, so the exact comparison at the
    // end would catch a result that is only close to the target.
    object->transform.localPosition = {0.1f, 0.7f, 0.f};
    TweenHandle move = Tweens::Move(*object, {6.3f, -2.9f, 0.f}, 0.5f).SetEase(Ease::Linear).OnComplete(Note("done"));
    Frames(15);
    // Half of the way in a straight line: (0.1 + 6.3) / 2 = 3.2, and for y (0.7 - 2.9) / 2 = -1.1.
    EXPECT_NEAR(Position(object).x, 3.2f, 1e-4f);
    EXPECT_NEAR(Position(object).y, -1.1f, 1e-4f);
    // Stops at frame 29, the last one before the end, to show that neither the callback nor the
    // arrival comes a frame early.
    Frames(14);
    EXPECT_TRUE(fired.empty());
    EXPECT_NE(Position(object).x, 6.3f);
    Frames(1);
    EXPECT_EQ(Position(object), glm::vec3(6.3f, -2.9f, 0.f));
    EXPECT_EQ(fired, std::vector<std::string>{"done@30"});
    EXPECT_FALSE(move.IsActive());
    // Further frames show that the completion fires once and that the finished tween leaves the
    // manager.
    Frames(5);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTest, EaseShapesTheMiddleAndOutQuadIsTheDefault) {
    struct Case {
        // When false, SetEase is not called and the case's ease only appears in the failure
        // message; the default is what gets measured.
        bool setEase;
        Ease ease;
        // Position after half the time on a way of 6: Linear gives 0.5 * 6 = 3, InQuad 0.25 * 6 =
        // 1.5 and OutQuad 0.75 * 6 = 4.5.
        float middle;
    };
    for (const Case c :
         {Case{true, Ease::Linear, 3.f}, Case{true, Ease::InQuad, 1.5f}, Case{false, Ease::Linear, 4.5f}}) {
        // The case before left the object at 6, where a move to 6 would have no middle to measure.
        object->transform.localPosition = glm::vec3(0.f);
        Tween& tween = Tweens::MoveLocal(*object, {6.f, 0.f, 0.f}, 0.5f);
        if (c.setEase) tween.SetEase(c.ease);
        Frames(15);
        EXPECT_NEAR(Position(object).x, c.middle, 1e-4f) << int(c.ease) << " " << c.setEase;
        Frames(15);
        EXPECT_EQ(Position(object).x, 6.f);
    }
}

TEST_F(TweenTest, MovesInWorldSpaceUnderAParent) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform.localPosition = {10.f, 0.f, 0.f};
    parent->transform.localScale = glm::vec3(2.f);
    // With false the local values stay as they are, so the object now stands at the parent's
    // place, x = 10 in the world.
    object->SetParent(parent, false);
    Tweens::Move(*object, {14.f, 2.f, 0.f}, 0.5f);
    Frames(30);
    // The world target seen from the parent: (14 - 10) / 2 = 2 for x and 2 / 2 = 1 for y. A tween
    // that wrote the world target as local values would end at 14.
    EXPECT_NEAR(Position(object).x, 2.f, 1e-5f);
    EXPECT_NEAR(Position(object).y, 1.f, 1e-5f);
}

// Switching an object off stops its sequences, but its tweens go on to their end and still
// complete.
TEST_F(TweenTest, RunsOnAnInactiveTarget) {
    object->SetActive(false);
    Tweens::Scale(*object, glm::vec3(3.f), 0.5f).OnComplete(Note("done"));
    Frames(30);
    EXPECT_EQ(object->transform.localScale, glm::vec3(3.f));
    EXPECT_EQ(fired, std::vector<std::string>{"done@30"});
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelay) {
    // The second move is made at once but starts only when the first has arrived.
    Tweens::MoveLocal(*object, {6.f, 0.f, 0.f}, 0.5f).SetEase(Ease::Linear).OnComplete(Note("first"));
    // Its target is where the object stands now. Had the start been read at creation, the tween
    // would run from 0 to 0 and frame 45 would show 0 instead of 3.
    Tweens::MoveLocal(*object, {0.f, 0.f, 0.f}, 0.5f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnStart(Note("start"))
        .OnComplete(Note("second"));
    Frames(29);
    EXPECT_TRUE(fired.empty());
    Frames(1);
    // The 0.5 s delay runs out in the frame in which the first move ends. The first tween was made
    // earlier and steps earlier, so the second reads its start at 6, after the arrival.
    EXPECT_EQ(fired, (std::vector<std::string>{"first@30", "start@30"}));
    EXPECT_NEAR(Position(object).x, 6.f, 1e-4f);
    Frames(15);
    EXPECT_NEAR(Position(object).x, 3.f, 1e-4f);
    Frames(15);
    EXPECT_EQ(Position(object).x, 0.f);
    // Thirty frames of delay and thirty of movement.
    EXPECT_EQ(fired.back(), "second@60");
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        LoopType type;
        // Counts single legs: a Yoyo with 2 loops goes out and comes back once.
        int loops;
        float atFrame30;  // the start of the second loop
        float atFrame45;
        // Restart ends at the target whatever the count. Yoyo ends at the target after an odd
        // number of loops and at the start after an even one.
        float end;
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 0.f, 3.f, 6.f},
        {LoopType::Yoyo, 2, 6.f, 3.f, 0.f},
        {LoopType::Yoyo, 3, 6.f, 3.f, 6.f},
        {LoopType::Restart, 3, 0.f, 3.f, 6.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.type)) + " x" + std::to_string(c.loops));
        // Each case needs a frame count from zero for its done@ entry and an object back at its
        // start.
        World::Reset();
        fired.clear();
        object = GameObject::Create("Piece");
        Tweens::MoveLocalX(*object, 6.f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete(Note("done"));
        Frames(15);
        EXPECT_NEAR(Position(object).x, 3.f, 1e-4f);
        Frames(15);
        EXPECT_NEAR(Position(object).x, c.atFrame30, 1e-4f);
        Frames(15);
        EXPECT_NEAR(Position(object).x, c.atFrame45, 1e-4f);
        // 45 frames have run, so this stops one short of the end: for 2 loops 14 more make 59, for
        // 3 loops 44 more make 89.
        Frames(30 * c.loops - 46);
        EXPECT_TRUE(fired.empty());
        Frames(1);
        EXPECT_EQ(Position(object).x, c.end);
        EXPECT_EQ(fired, std::vector<std::string>{"done@" + std::to_string(30 * c.loops)});
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsSwingingUntilKilled) {
    TweenHandle swing = Tweens::MoveLocalX(*object, 6.f, 0.5f)
                            .SetEase(Ease::Linear)
                            .SetLoops(-1, LoopType::Yoyo)
                            .OnComplete(Note("done"));
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        // Looks at the last 60 frames only, which hold one full swing there and back, so both ends
        // must show up even after many loops.
        if (i >= 540) {
            low = std::min(low, Position(object).x);
            high = std::max(high, Position(object).x);
        }
    }
    EXPECT_TRUE(swing.IsActive());
    // The margin of 0.2 is what one frame moves: 6 units over 30 frames.
    EXPECT_LT(low, 0.2f);
    EXPECT_GT(high, 5.8f);
    Frames(15);  // 615 frames: half way back from the 21st arrival
    EXPECT_NEAR(Position(object).x, 3.f, 1e-3f);
    swing.Kill();
    Frames(60);
    EXPECT_FALSE(swing.IsActive());
    EXPECT_NEAR(Position(object).x, 3.f, 1e-3f);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TweenTest, KillStopsWithoutCompletionAndKillCompleteJumpsToTheEnd) {
    GameObject* other = GameObject::Create("Other");
    TweenHandle stopped = Tweens::MoveLocalX(*object, 6.f, 0.5f).SetEase(Ease::Linear).OnComplete(Note("stopped"));
    // With two loops of Yoyo the end value is the start, so a completing kill must put the object
    // back at 0, not at 6.
    TweenHandle finished =
        Tweens::MoveLocalX(*other, 6.f, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete(Note("finished"));
    Frames(15);
    stopped.Kill();
    finished.Kill(true);
    EXPECT_EQ(fired, std::vector<std::string>{"finished@15"}) << "completing a kill is immediate";
    EXPECT_EQ(Position(other).x, 0.f) << "the end of a there-and-back is where it began";
    // Goes past frame 30, where the stopped tween would have completed had it lived on.
    Frames(30);
    EXPECT_NEAR(Position(object).x, 3.f, 1e-4f);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_FALSE(finished.IsActive());
}

TEST_F(TweenTest, KillTweensOfATargetLeavesOtherTargetsRunning) {
    GameObject* other = GameObject::Create("Other");
    Tweens::MoveLocalX(*object, 6.f, 0.5f).OnComplete(Note("move"));
    // The delay lasts twelve frames, so this tween is still waiting when the kill comes in frame
    // 5. That the scale stays at 1 and OnStart stays silent shows the kill reaches waiting tweens
    // too.
    Tweens::Scale(*object, glm::vec3(2.f), 0.5f).SetDelay(0.2f).OnStart(Note("scale"));
    Tweens::MoveLocalX(*other, 6.f, 0.5f).OnComplete(Note("other"));
    Frames(5);
    Tweens::Kill(*object);
    Frames(30);
    EXPECT_EQ(fired, std::vector<std::string>{"other@30"});
    EXPECT_EQ(object->transform.localScale, glm::vec3(1.f));
    EXPECT_LT(Position(object).x, 6.f);
}

// Gives the setter of a tween a field to write to that goes away together with the tween's target.
struct Gauge : Component {
    float level = 0.f;
};

TEST_F(TweenTest, TweenOfADestroyedTargetDiesWithoutCompletion) {
    // Under the address sanitizer a tween that outlived its target would write into freed memory.
    auto* gauge = object->AddComponent<Gauge>();
    // The target here is the component, not its object, so this tween has to end when the
    // component is destroyed along with the object.
    Tweens::Float(*gauge, 0.f, 1.f, 0.5f, [gauge](float v) { gauge->level = v; }).OnComplete(Note("gauge"));
    Tweens::MoveLocalX(*object, 6.f, 0.5f).OnComplete(Note("move")).OnUpdate([this] { ++updates; });
    Frames(10);
    GameObject::Destroy(object);
    Frames(1);  // destruction happens at the end of this frame, after the tweens stepped
    EXPECT_EQ(updates, 11);
    // Runs past frame 30, where both tweens would have completed.
    Frames(40);
    EXPECT_EQ(updates, 11);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensDuringThePass) {
    GameObject* other = GameObject::Create("Other");
    // The callbacks capture both handles by reference and read them when they fire, so these are
    // declared first and filled in later, before the frames run.
    TweenHandle victim;
    TweenHandle self;
    Tweens::MoveLocalX(*object, 6.f, 0.5f).OnComplete([&] {
        fired.push_back("a@" + std::to_string(Time::frameCount));
        victim.Kill();  // due in this same pass, later in the order
        // Made in frame 30 and first stepped in frame 31, so its thirty steps end in frame 60.
        Tweens::MoveLocalX(*object, 0.f, 0.5f).OnComplete(Note("chained"));
    });
    victim = Tweens::Scale(*other, glm::vec3(2.f), 0.5f).OnComplete(Note("victim"));
    self = Tweens::MoveLocalY(*other, 1.f, 0.5f).OnComplete([&] {
        // The tween is already completing here. The push after it and the entry last@30 show that
        // this kill disturbs neither this callback nor the rest of the pass.
        self.Kill();
        fired.push_back("self@" + std::to_string(Time::frameCount));
    });
    Tweens::MoveLocalY(*object, 1.f, 0.5f).OnComplete(Note("last"));
    Frames(30);
    // Callbacks fire in the order the tweens were made, and the victim, due in the same frame, is
    // missing.
    EXPECT_EQ(fired, (std::vector<std::string>{"a@30", "self@30", "last@30"}));
    EXPECT_EQ(Position(object).x, 6.f) << "the chained tween takes its first step in the next frame";
    Frames(30);
    EXPECT_EQ(fired.back(), "chained@60");
    EXPECT_EQ(Position(object).x, 0.f);
}

// A finished tween's object is reused for a later tween: a handle kept from the first must not
// reach the second.
TEST_F(TweenTest, AHandleOfAFinishedTweenLeavesTheNextTweenMadeInItsPlaceAlone) {
    // One frame long, so it has finished before the second tween is made.
    TweenHandle first = Tweens::MoveLocalX(*object, 6.f, kFrame);
    Frames(2);
    ASSERT_FALSE(first.IsActive());
    TweenHandle second = Tweens::MoveLocalY(*object, 3.f, 0.5f).SetEase(Ease::Linear).OnComplete(Note("second"));
    EXPECT_FALSE(first.IsActive());
    // The old handle must know that its tween is over, or this would kill the second one.
    first.Kill();
    EXPECT_TRUE(second.IsActive());
    Frames(30);
    // Made after frame 2, so its thirty steps end in frame 32.
    EXPECT_EQ(fired, std::vector<std::string>{"second@32"});
    EXPECT_EQ(Position(object).y, 3.f);
}

TEST_F(TweenTest, UpdateCallbackThatKillsItsTweenPreventsCompletion) {
    TweenHandle tween;
    tween = Tweens::MoveLocalX(*object, 6.f, 0.5f)
                .OnUpdate([&] {
                    // Frame 30 is the last step of the tween. The update callback runs before the
                    // completion, so a kill from it still comes in time.
                    if (Time::frameCount == 30) tween.Kill();
                })
                .OnComplete(Note("done"));
    Frames(31);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TweenTest, SingleAxisMovesLeaveTheOtherAxisToOtherTweens) {
    object->transform.localPosition = {0.f, 0.5f, 0.f};
    Tweens::MoveLocalY(*object, 7.f, 0.5f);
    Tweens::MoveLocalX(*object, -2.f, 0.25f);
    Frames(30);
    // The x move ends in frame 15 while y runs on. If either tween wrote the whole position, it
    // would undo the other's axis.
    EXPECT_EQ(Position(object), glm::vec3(-2.f, 7.f, 0.f));
}

struct PunchCase {
    // How far the swings back pass the start, as a share of the punch: 0 never passes it, 1 goes
    // nearly as far as the first swing.
    float elasticity;
    // The number of swings, counting each side on its own.
    int vibrato;
};

class TweenPunchTest : public TweenTest, public testing::WithParamInterface<PunchCase> {};

// Splits the offsets from the start into runs of the same sign and keeps the peak of each run,
// then checks the number, signs and sizes of these peaks.
TEST_P(TweenPunchTest, SwingsVibratoTimesShrinkingAndReturnsExactlyToTheStart) {
    const auto [elasticity, vibrato] = GetParam();
    const glm::vec3 start{1.3f, -0.7f, 0.f};
    object->transform.localPosition = start;
    Tweens::PunchPosition(*object, {0.f, 2.f, 0.f}, 1.f, vibrato, elasticity).OnComplete(Note("done"));
    // Peak distance from the start within each swing, signed.
    std::vector<float> swings;
    // The last offset that was counted. Its sign tells whether the next one belongs to the same
    // swing.
    float previous = 0.f;
    // Stops at frame 59, as the last frame is checked apart and must land exactly on the start.
    for (int frame = 1; frame < 60; ++frame) {
        Frames(1);
        const float offset = Position(object).y - start.y;
        EXPECT_NEAR(Position(object).x, start.x, 1e-6f);
        // So close to the start the sign means little, and a tiny offset could open a swing that
        // is not there.
        if (std::abs(offset) < 1e-3f) continue;
        // A change of sign opens a new swing: offsets 1.5, 2, 0.4, -0.9, -1.2 give the peaks 2 and
        // -1.2.
        if (swings.empty() || (offset > 0.f) != (previous > 0.f)) swings.push_back(0.f);
        if (std::abs(offset) > std::abs(swings.back())) swings.back() = offset;
        previous = offset;
    }
    Frames(1);
    EXPECT_EQ(Position(object), start);
    EXPECT_EQ(fired, std::vector<std::string>{"done@60"});

    ASSERT_FALSE(swings.empty());
    EXPECT_NEAR(swings[0], 2.f, 0.1f) << "the first swing reaches about the punch";
    if (elasticity == 0.f) {
        EXPECT_EQ(swings.size(), 1u) << "never passes the start, so one run of positive offsets";
        return;
    }
    EXPECT_EQ(int(swings.size()), vibrato);
    for (std::size_t i = 1; i < swings.size(); ++i) EXPECT_EQ(swings[i] > 0.f, i % 2 == 0) << i;
    // Compares peaks on the same side only. With elasticity 0.5 the swings back are the smaller
    // ones, so a peak may well be larger than the one just before it.
    for (std::size_t i = 2; i < swings.size(); ++i) EXPECT_LT(std::abs(swings[i]), std::abs(swings[i - 2])) << i;
    // The second swing is scaled by the elasticity and has lost one part in vibrato: for 0.5 and 6
    // it is -2 * 0.5 * 5 / 6, about -0.83.
    EXPECT_NEAR(swings[1], -2.f * elasticity * (vibrato - 1) / vibrato, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(TweenPunch, TweenPunchTest,
                         testing::Values(PunchCase{1.f, 10}, PunchCase{1.f, 6}, PunchCase{0.5f, 6}, PunchCase{0.f, 6}),
                         [](const testing::TestParamInfo<PunchCase>& param) {
                             // Test names may hold only letters, digits and underscores, so 0.5 is
                             // written as a whole percentage: Elasticity50PercentVibrato6.
                             return "Elasticity" + std::to_string(std::lround(param.param.elasticity * 100)) +
                                    "PercentVibrato" + std::to_string(param.param.vibrato);
                         });

TEST_F(TweenTest, PunchScaleAndRotationReturnToTheirStart) {
    object->transform.localScale = glm::vec3(0.9f);
    object->transform.localEulerAngles = {0.f, 180.f, 0.f};
    Tweens::PunchScale(*object, glm::vec3(0.1f), 1.f, 6, 1.f);
    Tweens::PunchRotation(*object, {0.f, 0.f, 30.f}, 0.5f);
    // Early enough for the half-second rotation punch to be under way, so the exact return below
    // is not that of an object that never turned.
    Frames(16);
    EXPECT_GT(std::abs(object->transform.localEulerAngles.z), 1.f);
    Frames(44);
    EXPECT_EQ(object->transform.localScale, glm::vec3(0.9f));
    EXPECT_EQ(object->transform.localEulerAngles, glm::vec3(0.f, 180.f, 0.f));
}

TEST_F(TweenTest, JumpHopsToTheGivenHeightBetweenEvenlySpacedLandings) {
    object->transform.localPosition = {0.f, 1.f, 0.f};
    Tweens::Jump(*object, {4.f, 1.f, 0.f}, 2.f, 2, 1.f).SetEase(Ease::Linear).OnComplete(Note("done"));
    // Two hops in 60 frames: x grows evenly by 1 every 15 frames, while y stands 2 above the
    // ground level of 1 in the middle of each hop and on it at each landing.
    const std::pair<int, glm::vec3> expected[] = {
        {15, {1.f, 3.f, 0.f}}, {30, {2.f, 1.f, 0.f}}, {45, {3.f, 3.f, 0.f}}, {60, {4.f, 1.f, 0.f}}};
    int frame = 0;
    for (const auto& [at, position] : expected) {
        // The table holds frames counted from the start, so only the difference to the last one is
        // run.
        Frames(at - frame);
        frame = at;
        EXPECT_NEAR(Position(object).x, position.x, 1e-4f) << at;
        EXPECT_NEAR(Position(object).y, position.y, 1e-4f) << at;
    }
    EXPECT_EQ(Position(object), glm::vec3(4.f, 1.f, 0.f));
    EXPECT_EQ(fired, std::vector<std::string>{"done@60"});
}

TEST_F(TweenTest, EasedJumpKeepsItsHopsEvenInTime) {
    Tweens::Jump(*object, {4.f, 0.f, 0.f}, 2.f, 1, 1.f).SetEase(Ease::OutQuad);
    Frames(30);
    // The ease shapes only the travel: at half time x is 0.75 * 4 = 3, while the hop is at its
    // peak of 2 as if there were no ease.
    EXPECT_NEAR(Position(object).x, 3.f, 1e-4f);
    EXPECT_NEAR(Position(object).y, 2.f, 1e-4f);
}

// Takes the nearest distance over all segments between neighbouring trail points. With fewer than
// two points there is no segment and the large starting value comes back.
float DistanceToPolyline(const std::vector<glm::vec3>& trail, glm::vec3 point) {
    float best = 1e9f;
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const glm::vec3 a = trail[i - 1], ab = trail[i] - a;
        // The share of the segment at which the point lies nearest, held within its ends: from
        // (0,0) to (2,0) the point (3,0) gives 1.5, clamped to 1. A segment of no length takes 0
        // to avoid a division by zero.
        const float t = glm::dot(ab, ab) > 0.f ? std::clamp(glm::dot(point - a, ab) / glm::dot(ab, ab), 0.f, 1.f) : 0.f;
        best = std::min(best, glm::distance(a + ab * t, point));
    }
    return best;
}

TEST_F(TweenTest, PathPassesThroughEveryPointAtConstantSpeed) {
    const std::vector<glm::vec3> points{{2.f, 2.f, 0.f}, {4.f, 0.f, 0.f}, {5.f, 3.f, 0.f}, {1.f, 4.f, 0.f}};
    Tweens::Path(*object, points, 10.f).SetEase(Ease::Linear).OnComplete(Note("done"));
    // Begins with the place before the first frame, so the first step is measured like the others.
    std::vector<glm::vec3> trail{Position(object)};
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        trail.push_back(Position(object));
    }
    EXPECT_EQ(trail.back(), points.back());
    EXPECT_EQ(fired, std::vector<std::string>{"done@600"});
    float shortest = 1e9f, longest = 0.f;
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const float step = glm::distance(trail[i - 1], trail[i]);
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    // Speed is even when the steps are nearly equal in length. They cannot be quite equal, as a
    // straight step over a bend is shorter than the way along it.
    EXPECT_GT(shortest / longest, 0.95f);
    // A frame's straight step cuts a corner by less than half its length.
    for (const auto& p : points) EXPECT_LT(DistanceToPolyline(trail, p), longest / 2.f) << p.x << "," << p.y;
}

TEST_F(TweenTest, PathWhoseFirstPointIsTheStartDoesNotStepBack) {
    // The curve helper's paths begin where the piece already is.
    Tweens::Path(*object, {{0.f, 0.f, 0.f}, {3.f, 1.f, 0.f}, {6.f, 0.f, 0.f}}, 0.5f).SetEase(Ease::Linear);
    float x = 0.f;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // Strictly greater, so a frame spent standing still fails as well as a step back.
        EXPECT_GT(Position(object).x, x) << "frame " << i + 1;
        x = Position(object).x;
    }
    EXPECT_EQ(Position(object), glm::vec3(6.f, 0.f, 0.f));
}

TEST_F(TweenTest, ColourFadesFromWhatTheGetterReadsAtTheStart) {
    glm::vec4 colour{1.f, 0.5f, 0.25f, 1.f};
    Tweens::Color(
        *object, [&] { return colour; }, glm::vec4(1.f, 0.5f, 0.25f, 0.f), 0.5f, [&](glm::vec4 c) { colour = c; })
        .SetEase(Ease::Linear)
        .SetDelay(0.1f);
    colour.a = 0.8f;  // changed before the delay is over
    // Six frames of delay and half of the thirty of fading: 0.8 falls to 0.4. A start read at
    // creation would give 0.5.
    Frames(6 + 15);
    EXPECT_NEAR(colour.a, 0.4f, 1e-4f);
    EXPECT_EQ(colour.r, 1.f);
    Frames(15);
    EXPECT_EQ(colour.a, 0.f);
}

}  // namespace
}  // namespace engine
