#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/services/LogCapture.h"

namespace {

TEST(AudioDeviceTest, AMachineWithoutSoundIsToldSoOnceAndPlaysNothing) {
    // A driver that no machine has stands for a machine without an audio device.
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1), 0);
    engine::LogCapture log;
    EXPECT_FALSE(engine::AudioDevice::Open());
    EXPECT_FALSE(engine::AudioDevice::Open());
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
    EXPECT_TRUE(log.Contains("no audio device, running silent")) << log.Text();
    EXPECT_FALSE(engine::AudioDevice::IsOpen());
    EXPECT_EQ(engine::AudioDevice::Play(nullptr, false, 1.f), -1);
}

}  // namespace
