/*
 * Runs coroutine sequences and scheduled calls on components and checks in which frame and order
 * their steps happen. A sequence runs at once up to its first wait, then resumes as World's Frame
 * advances the time. It ends by itself, through StopAllCoroutines, or when its owner is
 * deactivated or destroyed, whereas scheduled calls outlast deactivation. The coroutines write
 * into vectors passed by reference, which must outlive them, so the fixture resets the world while
 * its log still exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/LogCapture.h"

using namespace engine;

namespace {

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Frame(Time::fixedStep);
    }
    std::vector<std::string> log;
};

// StartCoroutine and Invoke belong to a component, so the tests need one with no behaviour of its
// own.
struct Runner : Component {};

Runner* MakeRunner(const std::string& name = "Runner") { return GameObject::Create(name)->AddComponent<Runner>(); }

// Frame numbers at which each step of a sequence ran.
Task Steps(std::vector<long long>& at, double wait) {
    at.push_back(Time::frameCount);
    co_await Wait(wait);
    at.push_back(Time::frameCount);
    co_await Wait(wait);
    at.push_back(Time::frameCount);
}

TEST_F(TaskTest, AWaitEndsAtTheFirstFrameWhoseTimeReachesItNeverInTheFrameItStarted) {
    struct Case {
        double wait;
        long long framesPerStep;
    };
    // The wait is rounded up to whole frames of 1/60 s, with one as the least: 0.05 s is 3 frames,
    // 0.075 s is 4.5 and so takes 5, and 0 still takes 1.
    for (const Case c : {Case{0.0, 1}, Case{1.0 / 60.0, 1}, Case{0.05, 3}, Case{0.075, 5}, Case{0.5, 30}}) {
        World::Reset();
        std::vector<long long> at;
        MakeRunner()->StartCoroutine(Steps(at, c.wait));
        ASSERT_EQ(at.size(), 1u) << "runs at once up to its first wait";
        // Enough frames for both waits and one to spare.
        Frames(2 * static_cast<int>(c.framesPerStep) + 1);
        ASSERT_EQ(at.size(), 3u) << c.wait;
        EXPECT_EQ(at[1] - at[0], c.framesPerStep) << c.wait;
        EXPECT_EQ(at[2] - at[1], c.framesPerStep) << c.wait;
    }
}

Task Until(std::vector<std::string>& log, const bool* flag) {
    // The predicate holds a pointer, so it reads the flag's value at each check instead of the one
    // at the start.
    co_await WaitUntil([flag] { return *flag; });
    log.push_back("released");
}

TEST_F(TaskTest, WaitUntilIsCheckedFromTheNextFrameOn) {
    bool flag = true;
    MakeRunner()->StartCoroutine(Until(log, &flag));
    EXPECT_TRUE(log.empty()) << "not in the frame it started, even when already true";
    // Cleared before any frame has run, so the sequence must go on waiting: the true value at the
    // start was not remembered.
    flag = false;
    Frames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"released"});
}

Task Child(std::vector<std::string>& log) {
    log.push_back("child starts");
    co_await Wait(0.1);
    log.push_back("child ends");
}

Task Parent(std::vector<std::string>& log) {
    log.push_back("parent starts");
    // The child is not started by a runner of its own; it runs inside its parent's sequence and
    // stops with it.
    co_await Child(log);
    log.push_back("parent resumes");
    co_await Wait(0.1);
    log.push_back("parent ends");
}

TEST_F(TaskTest, AnAwaitedSequenceRunsAtOnceAndItsParentResumesTheFrameItEnds) {
    SequenceHandle handle = MakeRunner()->StartCoroutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts"}));
    // The child's 0.1 s are six frames. Its end and the parent's next step fall in the same frame.
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts", "child ends", "parent resumes"}));
    EXPECT_TRUE(handle.IsRunning());
    // The parent's own wait counts from frame 6, so it ends in frame 12.
    Frames(6);
    EXPECT_EQ(log.back(), "parent ends");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, DeactivatingOrDestroyingTheOwnerStopsItsSequencesWithTheirNestedOnes) {
    for (bool destroy : {false, true}) {
        World::Reset();
        log.clear();
        Runner* runner = MakeRunner();
        SequenceHandle handle = runner->StartCoroutine(Parent(log));
        if (destroy) GameObject::Destroy(runner->gameObject);
        else runner->gameObject->SetActive(false);
        Frames(30);
        EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts"})) << destroy;
        EXPECT_FALSE(handle.IsRunning());
        // Had the nested child kept running apart from its parent, it would still be counted here.
        EXPECT_EQ(World::Get().SequenceCount(), 0u) << "their frames are gone";
    }
}

// Logs its name once a frame, `ticks` times.
Task Ticks(std::vector<std::string>& log, std::string name, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        // Waits before it logs, so a sequence says nothing in the frame it is started in.
        co_await Wait(0.0);
        log.push_back(name);
    }
}

TEST_F(TaskTest, StoppingOneOwnerLeavesTheOthersResumingInTheOrderTheyStarted) {
    Runner* a = MakeRunner("A");
    Runner* b = MakeRunner("B");
    Runner* c = MakeRunner("C");
    // The owners are interleaved, which tells the order of starting from an order grouped by
    // owner.
    a->StartCoroutine(Ticks(log, "a1", 9));
    b->StartCoroutine(Ticks(log, "b1", 9));
    c->StartCoroutine(Ticks(log, "c1", 9));
    // A single tick, so it ends in the first frame, and the sequences around it must keep their
    // order when it is gone.
    a->StartCoroutine(Ticks(log, "a2", 1));
    b->StartCoroutine(Ticks(log, "b2", 9));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1", "a2", "b2"}));

    // a2 has ended and gone; a1 is still A's, and stops with it.
    a->StopAllCoroutines();
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "c1", "b2"}));

    // A starts again: its new sequence comes last and stops with A like the first.
    a->StartCoroutine(Ticks(log, "a3", 9));
    // Stops b1 and b2 together, though others were started between them.
    b->gameObject->SetActive(false);
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c1", "a3"}));
    a->gameObject->SetActive(false);
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c1"}));
    EXPECT_EQ(World::Get().SequenceCount(), 1u);
}

// Switches its own object off from inside its running sequence. The log has to be set before Run
// is started, as the first step writes to it.
struct SelfStopper : Component {
    std::vector<std::string>* log = nullptr;
    Task Run() {
        log->push_back("before");
        // The coroutine is still executing, so it cannot be destroyed here. The stop takes effect
        // once it reaches the wait.
        gameObject->SetActive(false);
        log->push_back("finishes its step");
        co_await Wait(0.0);
        log->push_back("never");
    }
};

TEST_F(TaskTest, ASequenceThatSwitchesOffItsOwnObjectFinishesItsStepAndStops) {
    auto* stopper = GameObject::Create("Stopper")->AddComponent<SelfStopper>();
    stopper->log = &log;
    stopper->StartCoroutine(stopper->Run());
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "finishes its step"}));
    EXPECT_EQ(World::Get().SequenceCount(), 0u);
}

TEST_F(TaskTest, ASequenceCannotStartOnAnInactiveObject) {
    Runner* runner = MakeRunner();
    runner->gameObject->SetActive(false);
    const LogCapture quiet;
    SequenceHandle handle = runner->StartCoroutine(Parent(log));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, ScheduledCallsRunOnInactiveObjectsAndStopOnlyWithCancelOrDestruction) {
    Runner* sleeper = MakeRunner("Sleeper");
    Runner* cancelled = MakeRunner("Cancelled");
    Runner* destroyed = MakeRunner("Destroyed");
    sleeper->gameObject->SetActive(false);
    // Scheduled while its object is already inactive; the call still comes after its six frames.
    sleeper->Invoke([this] { log.push_back("sleeper"); }, 0.1f);
    cancelled->Invoke([this] { log.push_back("cancelled"); }, 0.1f);
    destroyed->Invoke([this] { log.push_back("destroyed"); }, 0.1f);
    cancelled->CancelInvoke();
    // Destruction waits for the end of the first frame, well before the call would be due.
    GameObject::Destroy(destroyed->gameObject);
    Frames(5);
    EXPECT_TRUE(log.empty()) << "0.1 s is six frames";
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"sleeper"});
}

TEST_F(TaskTest, ACallScheduledByAScheduledCallWaitsForALaterFrame) {
    Runner* runner = MakeRunner();
    runner->Invoke(
        [this, runner] {
            log.push_back("first");
            // With no delay it is due at once. If it ran in the same pass, a call that schedules
            // itself again would never let the frame end.
            runner->Invoke([this] { log.push_back("second"); }, 0.f);
        },
        0.f);
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
