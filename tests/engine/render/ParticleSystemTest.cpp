/*
 * Steps particle systems by hand with Simulate and checks how many particles are alive. Each test
 * takes a stopped system from Make, sets it up and calls Play. Time moves only by the steps given,
 * so the counts follow from rate, duration and lifetime.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
    static ParticleSystem* Make() {
        auto* system = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
        system->Stop(true);
        // Equal ends of the range give each particle the same lifetime, so a burst ends all at
        // once.
        system->lifetime = {1.f, 1.f};
        return system;
    }
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeThenIsGone) {
    ParticleSystem* system = Make();
    system->burst = 30;
    system->duration = 0.f;
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 30u);
    system->Simulate(0.9f);
    EXPECT_EQ(system->ParticleCount(), 30u);
    system->Simulate(0.2f);
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, AStreamEmitsAtItsRateForItsDuration) {
    ParticleSystem* system = Make();
    system->rate = 60.f;
    system->duration = 0.5f;
    // Longer than the three seconds simulated below, so no particle dies and the count is the
    // number emitted.
    system->lifetime = {10.f, 10.f};
    system->Play();
    for (int i = 0; i < 60; ++i) system->Simulate(1.f / 60.f);
    // 60 a second for 0.5 seconds makes 30; one more or less is allowed for rounding over the
    // steps.
    EXPECT_NEAR(static_cast<double>(system->ParticleCount()), 30.0, 1.0);
    EXPECT_FALSE(system->IsEmitting());
    system->loop = true;
    system->Play();
    for (int i = 0; i < 60; ++i) system->Simulate(1.f / 60.f);
    // The 30 from before are still alive, and a looping second adds 60.
    EXPECT_NEAR(static_cast<double>(system->ParticleCount()), 90.0, 2.0);
    system->maxParticles = 90;
    for (int i = 0; i < 60; ++i) system->Simulate(1.f / 60.f);
    EXPECT_LE(system->ParticleCount(), 90u);
}

TEST_F(ParticleSystemTest, DisablingClearsAndReenablingPlaysAgain) {
    ParticleSystem* system = Make();
    system->burst = 5;
    system->Play();
    system->gameObject->SetActive(false);
    EXPECT_EQ(system->ParticleCount(), 0u);
    system->gameObject->SetActive(true);
    EXPECT_EQ(system->ParticleCount(), 5u);
}

}  // namespace
