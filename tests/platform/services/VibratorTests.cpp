// The phone's vibrator as the desktop stands in for it: the effects it
// refuses, the calls it keeps for tests, and the platform level it answers by.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/World.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Device.h"
#include "platform/services/HapticOutput.h"
#include "platform/services/VibrationEffect.h"
#include "platform/services/Vibrator.h"

using Platform::HapticRecord;
using Platform::VibrationEffect;
using Platform::Vibrator;

// The tests check the vibrator in three layers: which effects can be made at all, which calls are
// recorded, and what reaches a connected output. Effects are validated when created, so a bad one
// throws before any vibrator sees it. Every call, cancel included, is recorded in order, while
// only single pulses and stops are passed on to the output. The platform level is shared state, so
// the test that changes it puts it back.
TEST(VibrationEffect, RefusesWhatThePhoneRefuses) {
    const long ok[] = {0, 10, 20};
    const long negative[] = {0, -1};
    const int three[] = {0, 255, VibrationEffect::DEFAULT_AMPLITUDE};
    const int two[] = {0, 128};
    const int loud[] = {0, 256, 1};
    EXPECT_NO_THROW(VibrationEffect::createOneShot(1, 1));
    EXPECT_NO_THROW(VibrationEffect::createOneShot(20, 255));
    EXPECT_NO_THROW(VibrationEffect::createOneShot(20, VibrationEffect::DEFAULT_AMPLITUDE));
    // The repeat index must name an entry of the timings: 2 is the last of three, 3 is refused
    // below, and -1 means no repeat.
    EXPECT_NO_THROW(VibrationEffect::createWaveform(ok, 2));
    EXPECT_NO_THROW(VibrationEffect::createWaveform(ok, three, -1));

    EXPECT_THROW(VibrationEffect::createOneShot(0, 15), std::invalid_argument);
    // A strength runs from 1 to 255 or is the default marker, so 0, 256 and -2 are all refused.
    EXPECT_THROW(VibrationEffect::createOneShot(20, 0), std::invalid_argument);
    EXPECT_THROW(VibrationEffect::createOneShot(20, 256), std::invalid_argument);
    EXPECT_THROW(VibrationEffect::createOneShot(20, -2), std::invalid_argument);
    EXPECT_THROW(VibrationEffect::createWaveform({}, -1), std::invalid_argument);
    EXPECT_THROW(VibrationEffect::createWaveform(negative, -1), std::invalid_argument);
    EXPECT_THROW(VibrationEffect::createWaveform(ok, 3), std::invalid_argument);
    EXPECT_THROW(VibrationEffect::createWaveform(ok, -2), std::invalid_argument);
    // Three timings need three strengths; two are too few.
    EXPECT_THROW(VibrationEffect::createWaveform(ok, two, -1), std::invalid_argument);
    EXPECT_THROW(VibrationEffect::createWaveform(ok, loud, -1), std::invalid_argument);
}

TEST(Vibrator, KeepsItsLatestCallsWithTheirGameTimeAndCountsAll) {
    Platform::World world;
    Vibrator vibrator;
    // Six steps of a sixtieth of a second put the calls at 0.1 seconds.
    world.Step(6);
    vibrator.vibrate(VibrationEffect::createOneShot(20, 60));
    vibrator.vibrate(40);
    const long pattern[] = {0, 10, 5, 10};
    vibrator.vibrate(pattern, 1);
    vibrator.cancel();
    const std::vector<HapticRecord> kept = vibrator.Records();
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[0].kind, HapticRecord::Kind::Effect);
    EXPECT_EQ(kept[0].milliseconds, 20);
    EXPECT_EQ(kept[0].amplitude, 60);
    EXPECT_DOUBLE_EQ(kept[0].time, 0.1);
    EXPECT_EQ(kept[1].kind, HapticRecord::Kind::Duration);
    // A plain duration carries no strength, recorded as -1.
    EXPECT_EQ(kept[1].amplitude, -1);
    EXPECT_EQ(kept[2].kind, HapticRecord::Kind::Pattern);
    // A pattern is recorded with its total length, pauses included: 0 + 10 + 5 + 10 = 25.
    EXPECT_EQ(kept[2].milliseconds, 25);
    EXPECT_EQ(kept[2].repeat, 1);
    EXPECT_EQ(kept[3].kind, HapticRecord::Kind::Cancel);

    // A long run keeps only the latest, in order.
    for (long ms = 1; ms <= 100; ++ms)
        vibrator.vibrate(ms);
    // The count goes on past the capacity: 4 earlier calls and 100 here.
    EXPECT_EQ(vibrator.recordCount(), 104u);
    const std::vector<HapticRecord> latest = vibrator.Records();
    ASSERT_EQ(latest.size(), Vibrator::kRecordCapacity);
    // The durations run from 1 to 100, so the oldest one kept is 100 minus the capacity plus 1; a
    // capacity of 10 would give 91.
    EXPECT_EQ(latest.front().milliseconds, 100 - static_cast<long>(Vibrator::kRecordCapacity) + 1);
    EXPECT_EQ(latest.back().milliseconds, 100);
    vibrator.Clear();
    EXPECT_TRUE(vibrator.Records().empty());
}

TEST(Vibrator, PlaysPulsesButNotPatternsOnItsOutput) {
    struct Output : Platform::HapticOutput {
        std::vector<long> pulses;
        int stops = 0;
        void Rumble(long milliseconds, int) override { pulses.push_back(milliseconds); }
        void Stop() override { ++stops; }
    } output;
    Vibrator vibrator;
    // The output is declared before the vibrator and so outlives it, as the vibrator keeps this
    // pointer.
    vibrator.SetOutput(&output);
    const long pattern[] = {0, 10};
    vibrator.vibrate(pattern, -1);
    vibrator.vibrate(VibrationEffect::createWaveform(pattern, -1));
    vibrator.vibrate(VibrationEffect::createOneShot(20, 60));
    vibrator.vibrate(9);
    vibrator.cancel();
    // Only the one-shot effect and the plain duration arrive; both forms of the pattern are left
    // out.
    EXPECT_EQ(output.pulses, (std::vector<long>{20, 9}));
    EXPECT_EQ(output.stops, 1);
}

TEST(Vibrator, StrengthsNeedPlatformLevel26) {
    const Vibrator& vibrator = Platform::AndroidBridge::vibrator();
    Platform::Device::SetPlatformLevel(25);
    EXPECT_EQ(Platform::AndroidBridge::sdkInt(), 25);
    EXPECT_FALSE(vibrator.hasAmplitudeControl());
    // The same vibrator changes its answer, so the level is read at each call and not fixed when
    // it is made.
    Platform::Device::SetPlatformLevel(26);
    EXPECT_TRUE(vibrator.hasAmplitudeControl());
    Platform::Device::Reset();
    EXPECT_EQ(Platform::AndroidBridge::sdkInt(), Platform::Device::kDesktopPlatformLevel);
}
