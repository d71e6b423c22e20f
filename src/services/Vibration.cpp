/*
 * Turns named patterns into vibrator calls. A pattern goes through Pulse, which applies the switch
 * and the device factor, then CreateOneShot, then Vibrate, which picks the call for the platform
 * level. Calling CreateOneShot or CreateWaveform directly skips both the switch and the factor.
 * OnEnable binds the vibrator and Start sets the factor, all in static state, so only the tick
 * needs a live component.
 */
#include "services/Vibration.h"

#include "platform/services/AndroidBridge.h"
#include "platform/services/Device.h"
#include "platform/services/VibrationEffect.h"
#include "platform/services/Vibrator.h"

namespace Vellicor {

namespace {

// The first platform level with vibration effects (and strengths).
constexpr int kEffectsLevel = 26;

}  // namespace

// --- Patterns ------------------------------------------------------------------------------

void Vibration::Pulse(long milliseconds, int amplitude) {
    if (!hasHaptic)
        return;
    // At factor 4, Coin's 5 and 15 become 20 ms at strength 60. Android's strengths end at 255, so
    // a base above 63 would leave the range.
    CreateOneShot(milliseconds * hapticFactor, amplitude * hapticFactor);
}

void Vibration::Coin() {
    Pulse(5, 15);
}

void Vibration::BumpHard() {
    Pulse(10, 50);
}

void Vibration::BumpMedium() {
    Pulse(9, 40);
}

void Vibration::BumpSoft() {
    Pulse(8, 25);
}

void Vibration::Repeatable() {
    Pulse(5, 8);
}

void Vibration::Click() {
    Pulse(5, 30);
}

// --- The repeating tick --------------------------------------------------------------------

void Vibration::VibrationTest(float duration, float frequency) {
    if (instance == nullptr)
        return;
    // Must come before the assignment below, which overwrites the only handle to the running tick.
    StopVibrationTest();
    instance->repeater_ =
        instance->StartCoroutine(instance->VibrationRepeater(duration, frequency));
}

void Vibration::StopVibrationTest() {
    if (instance != nullptr && instance->repeater_)
        instance->StopCoroutine(instance->repeater_);
}

// Plain time: the ticks go on through a pause.
Platform::Routine Vibration::VibrationRepeater(float duration, float frequency) {
    // Frequency is in ticks per second and must be above zero. A duration of 1 at frequency 4
    // waits 0.25 s a time and ticks at 0, 0.25, 0.5 and 0.75. Pulse reads the switch again at each
    // tick, so turning haptics off silences the rest of a run.
    const float period = 1.0f / frequency;
    float timer = 0.0f;
    while (timer < duration) {
        Repeatable();
        co_await Platform::Seconds(period);
        timer += period;
    }
}

// --- The vibrator's calls ------------------------------------------------------------------

// The effect where the platform level has effects, else the legacy call; a
// missing vibrator or a refused call is not felt, and nothing is reported.
template <class Effect, class Legacy>
void Vibration::Vibrate(Effect effect, Legacy legacy) {
    try {
        if (vibrator == nullptr)
            return;
        // The effect comes as a callable so that it is built only on levels that have effects, and
        // inside the try, where a failure to build it is swallowed too.
        if (getSDKInt() >= kEffectsLevel) {
            vibrator->vibrate(effect());
        } else {
            legacy();
        }
    } catch (...) {
    }
}

void Vibration::CreateOneShot(long milliseconds, int amplitude) {
    Vibrate([&] { return Platform::VibrationEffect::createOneShot(milliseconds, amplitude); },
            [&] { vibrator->vibrate(milliseconds); });
}

void Vibration::CreateOneShot(long milliseconds) {
    CreateOneShot(milliseconds, defaultAmplitude);
}

void Vibration::CreateWaveform(std::span<const long> timings, int repeat) {
    Vibrate([&] { return Platform::VibrationEffect::createWaveform(timings, repeat); },
            [&] { vibrator->vibrate(timings, repeat); });
}

void Vibration::CreateWaveform(std::span<const long> timings, std::span<const int> amplitudes,
                               int repeat) {
    // The legacy call takes the timings alone, so the strengths are lost below the effects level.
    Vibrate([&] { return Platform::VibrationEffect::createWaveform(timings, amplitudes, repeat); },
            [&] { vibrator->vibrate(timings, repeat); });
}

bool Vibration::HasVibrator() {
    return vibrator != nullptr && vibrator->hasVibrator();
}

bool Vibration::HasAmplituideControl() {
    // Android gained the amplitude query with the effects, so an older level answers false without
    // being asked.
    if (getSDKInt() < kEffectsLevel)
        return false;
    return vibrator != nullptr && vibrator->hasAmplitudeControl();
}

// Ends what the vibrator is playing, not the tick routine, which pulses again at its next period.
void Vibration::Cancel() {
    if (vibrator != nullptr)
        vibrator->cancel();
}

int Vibration::getSDKInt() {
    return Platform::AndroidBridge::sdkInt();
}

// --- Lifecycle -----------------------------------------------------------------------------

void Vibration::OnEnable() {
    instance = this;
    vibrator = &Platform::AndroidBridge::vibrator();
    if (getSDKInt() >= kEffectsLevel)
        defaultAmplitude = Platform::VibrationEffect::DEFAULT_AMPLITUDE;
}

void Vibration::Start() {
    phoneModel = Platform::Device::model();
    hapticFactor = phoneModel.find("Pixel") != std::string::npos ? 1 : 4;
}

// The vibrator, factor and default strength stay set, so patterns can still play after the
// component is gone.
void Vibration::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

}  // namespace Vellicor
