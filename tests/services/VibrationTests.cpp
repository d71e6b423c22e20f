// The haptic patterns on the vibrator stand-in: their values and the device
// factor, the haptics switch, the platform level's two calls, swallowed
// failures, and the repeating tick with its replacement and stop.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Device.h"
#include "platform/services/Vibrator.h"
#include "services/Vibration.h"

namespace Vellicor {
namespace {

using Platform::HapticRecord;

// The bridge's shared vibrator. Its record outlasts a single test, so Start and TearDown both
// clear it.
Platform::Vibrator& Phone() {
    return Platform::AndroidBridge::vibrator();
}

// A world with the haptics component, started on a device of the given model,
// with haptics on and an empty record.
class Haptics : public ::testing::Test {
  protected:
    // The model is set before the component exists, since the start step takes it in and works out
    // the factor from it. The default, Galaxy S21, gives a factor of 4, which the expected values
    // of the tick test count on. The record is cleared last, so nothing from the start step is
    // counted.
    void Start(const char* model = "Galaxy S21", int level = 30) {
        Platform::Device::SetModel(model);
        Platform::Device::SetPlatformLevel(level);
        vibration = world.CreateGameObject("Vibration")->AddComponent<Vibration>();
        world.Step();  // its start step
        Vibration::hasHaptic = true;
        Phone().Clear();
    }
    // All of this is static or global and would carry over into the next test.
    // FailuresAreSwallowed needs the null vibrator in particular, as it plays a pulse before it
    // has a component.
    void TearDown() override {
        Vibration::hasHaptic = false;
        Vibration::vibrator = nullptr;
        Platform::Device::Reset();
        Phone().Clear();
    }
    // The game times of the ticks recorded so far.
    static std::vector<double> TickTimes() {
        std::vector<double> times;
        for (const HapticRecord& r : Phone().Records())
            times.push_back(r.time);
        return times;
    }

    Platform::World world;
    Vibration* vibration = nullptr;
};

TEST_F(Haptics, EachPatternPlaysItsPulseTimesTheDeviceFactor) {
    struct Pattern {
        void (*play)();
        long ms;
        int amplitude;
    };
    const Pattern patterns[] = {
        {&Vibration::Coin, 5, 15},       {&Vibration::BumpHard, 10, 50},
        {&Vibration::BumpMedium, 9, 40}, {&Vibration::BumpSoft, 8, 25},
        {&Vibration::Repeatable, 5, 8},  {&Vibration::Click, 5, 30},
    };
    struct Device {
        const char* model;
        int factor;
    };
    for (const Device device : {Device{"Pixel 7", 1}, Device{"SM-G991B", 4}}) {
        Start(device.model);
        EXPECT_EQ(Vibration::hapticFactor, device.factor) << device.model;
        EXPECT_EQ(vibration->phoneModel, device.model);
        for (const Pattern& p : patterns) {
            Phone().Clear();
            p.play();
            const std::vector<HapticRecord> played = Phone().Records();
            ASSERT_EQ(played.size(), 1u) << device.model << " " << p.ms;
            EXPECT_EQ(played[0].kind, HapticRecord::Kind::Effect);
            // The factor scales both length and strength: BumpHard's 10 ms at 50 becomes 40 ms at
            // 200 on the SM-G991B. That is the strongest pulse in the table, still within
            // Android's limit of 255.
            EXPECT_EQ(played[0].milliseconds, p.ms * device.factor) << device.model;
            EXPECT_EQ(played[0].amplitude, p.amplitude * device.factor) << device.model;
        }
        world.Destroy(vibration->gameObject());
        world.Step();
    }
}

TEST_F(Haptics, NothingPlaysWhileHapticsAreOff) {
    Start();
    Vibration::hasHaptic = false;
    Vibration::Coin();
    Vibration::BumpHard();
    Vibration::VibrationTest(1.0f, 10.0f);
    // Half a second of frames gives the repeating tick time to show up if it ignored the switch.
    world.Step(30);
    EXPECT_EQ(Phone().recordCount(), 0u);
}

TEST_F(Haptics, BelowLevel26APulseIsAPlainDurationWithoutStrength) {
    Start("Pixel 3", 25);
    Vibration::BumpHard();
    ASSERT_EQ(Phone().recordCount(), 1u);
    EXPECT_EQ(Phone().Records()[0].kind, HapticRecord::Kind::Duration);
    EXPECT_EQ(Phone().Records()[0].milliseconds, 10);
    EXPECT_EQ(Phone().Records()[0].amplitude, -1);
    EXPECT_FALSE(Vibration::HasAmplituideControl());

    // The level changes without a new Start and the next pulse follows it, so the level has to be
    // looked up after the start step, not kept from it.
    Platform::Device::SetPlatformLevel(26);
    Vibration::BumpHard();
    EXPECT_EQ(Phone().Records()[1].kind, HapticRecord::Kind::Effect);
    EXPECT_EQ(Phone().Records()[1].amplitude, 50);
}

TEST_F(Haptics, TheSingleArgumentPulseUsesTheEffectsOwnStrengthFromLevel26) {
    Start();
    Vibration::CreateOneShot(30);
    ASSERT_EQ(Phone().recordCount(), 1u);
    // On an effect, -1 is Android's default amplitude, not a missing one.
    EXPECT_EQ(Phone().Records()[0].amplitude, -1);
}

TEST_F(Haptics, FailuresAreSwallowed) {
    // Before any haptics component has bound the vibrator.
    Vibration::hasHaptic = true;
    // Haptics must be on here, or Coin would stop at the switch and not get as far as the unbound
    // vibrator.
    EXPECT_NO_THROW(Vibration::Coin());
    EXPECT_FALSE(Vibration::HasVibrator());
    // Pulses and waveforms the phone refuses.
    Start();
    const long negative[] = {0, -5};
    // Android takes lengths above 0 and amplitudes from 1 to 255 or the default, so 0 ms and a
    // strength of 300 are both refused, as is the negative time in the waveform. A refused call
    // leaves no record.
    EXPECT_NO_THROW(Vibration::CreateOneShot(0, 15));
    EXPECT_NO_THROW(Vibration::CreateOneShot(5, 300));
    EXPECT_NO_THROW(Vibration::CreateWaveform(negative, -1));
    EXPECT_EQ(Phone().recordCount(), 0u);
    EXPECT_TRUE(Vibration::HasVibrator());
}

TEST_F(Haptics, TheTickRepeatsAtTheFrequencyFromAtOnceUntilItsDuration) {
    Start();
    Vibration::VibrationTest(0.45f, 10.0f);
    world.Step(60);
    const std::vector<double> times = TickTimes();
    // Ten a second within 0.45 s gives ticks at 0, 0.1, 0.2, 0.3 and 0.4, so five.
    ASSERT_EQ(times.size(), 5u);
    // Ticks can only fall on frames, so a gap may be off by up to one frame of 1/60 s.
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 0.1, 1.0 / 60 + 1e-9) << i;
    EXPECT_EQ(Phone().Records()[0].milliseconds, 20) << "Repeatable, times the factor";
    EXPECT_EQ(Phone().Records()[0].amplitude, 32);

    Phone().Clear();
    Vibration::VibrationTest(0.0f, 10.0f);
    world.Step(30);
    EXPECT_EQ(Phone().recordCount(), 0u) << "a duration of 0 gives no tick";
}

TEST_F(Haptics, EachTickChecksTheSwitch) {
    Start();
    Vibration::VibrationTest(1.0f, 10.0f);  // ten ticks in all
    world.Step(20);
    const std::uint64_t before = Phone().recordCount();
    EXPECT_GT(before, 0u);
    Vibration::hasHaptic = false;
    world.Step(20);
    EXPECT_EQ(Phone().recordCount(), before);
    Vibration::hasHaptic = true;
    world.Step(60);
    // The routine ran on through the quiet stretch and played only what was left.
    EXPECT_GT(Phone().recordCount(), before);
    // Ticks due while the switch was off are lost, not played late, so the count stays short of
    // ten.
    EXPECT_LT(Phone().recordCount(), 10u);
}

TEST_F(Haptics, ANewTickReplacesTheLastAndStopStopsIt) {
    Start();
    Vibration::VibrationTest(2.0f, 10.0f);  // a slide's tick
    world.Step(10);
    Vibration::VibrationTest(0.25f, 10.0f);  // a hoverboard starting under it
    Phone().Clear();
    world.Step(120);
    // 0.25 s at ten a second makes three ticks, but the first plays inside VibrationTest itself
    // and is cleared at once, which leaves two. A surviving slide tick would add many more in
    // these 120 frames.
    EXPECT_EQ(Phone().recordCount(), 2u) << "the slide's tick went with the start of the next";

    Vibration::VibrationTest(2.0f, 10.0f);
    world.Step(10);
    Vibration::StopVibrationTest();
    Phone().Clear();
    world.Step(60);
    EXPECT_EQ(Phone().recordCount(), 0u);
    Vibration::StopVibrationTest();  // nothing left to stop
}

TEST_F(Haptics, TheLastEnabledComponentRunsTheTick) {
    Start();
    Vibration* second = world.CreateGameObject("Vibration 2")->AddComponent<Vibration>();
    EXPECT_EQ(Vibration::instance, second);
    vibration->gameObject()->SetActive(false);
    vibration->gameObject()->SetActive(true);
    // Enabling a component makes it the instance, so switching the first off and on takes the
    // place back from the second.
    EXPECT_EQ(Vibration::instance, vibration);
    world.Destroy(vibration->gameObject());
    world.Step();
    // Destroying the instance leaves the place empty; the second component, though still enabled,
    // does not move up into it.
    EXPECT_EQ(Vibration::instance, nullptr);
    Vibration::VibrationTest(1.0f, 10.0f);  // no component: nothing, and no harm
    Vibration::StopVibrationTest();
}

}  // namespace
}  // namespace Vellicor
