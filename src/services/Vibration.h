#pragma once

#include <span>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Platform {
class Vibrator;
}

namespace Vellicor {

/*
 * The game's haptic patterns on the phone's vibrator: named one-shot pulses,
 * each a length in milliseconds and a strength, both multiplied by the
 * device's factor (1 on a "Pixel", 4 elsewhere), and a repeating tick for as
 * long as a timed move lasts. Every pattern does nothing while `hasHaptic`
 * (the settings screen's switch) is clear. Below platform level 26 the phone
 * knows only plain durations, so a pulse loses its strength there.
 *
 * The vibrator's failures are swallowed: a pulse that the phone refuses, or
 * one asked for before any haptics component has bound the vibrator, is
 * simply not felt.
 *
 * The repeating tick is a routine on the single component, `instance` (the
 * last one enabled). Starting one stops the one started before it, so that
 * no tick runs on that nothing can stop; StopVibrationTest stops the last.
 */
class Vibration : public Platform::Component {
  public:
    static inline Vibration* instance = nullptr;
    static inline bool hasHaptic = false;
    static inline int hapticFactor = 1;
    // The activity's vibrator service, bound at enable.
    static inline Platform::Vibrator* vibrator = nullptr;
    // The effects' own strength, bound at enable from platform level 26.
    static inline int defaultAmplitude = 0;

    std::string phoneModel;

    // --- Patterns ------------------------------------------------------------
    static void Coin();
    static void BumpHard();
    static void BumpMedium();
    static void BumpSoft();
    static void Repeatable();
    static void Click();

    // --- The repeating tick, on `instance` ------------------------------------
    static void VibrationTest(float duration, float frequency);
    static void StopVibrationTest();
    Platform::Routine VibrationRepeater(float duration, float frequency);

    // --- The vibrator's calls ---------------------------------------------------
    static void CreateOneShot(long milliseconds, int amplitude);
    static void CreateOneShot(long milliseconds);
    static void CreateWaveform(std::span<const long> timings, int repeat);
    static void CreateWaveform(std::span<const long> timings, std::span<const int> amplitudes,
                               int repeat);
    static bool HasVibrator();
    static bool HasAmplituideControl();
    static void Cancel();
    static bool isAndroid() { return true; }
    static int getSDKInt();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // A pattern's values, scaled and played when haptics are on.
    static void Pulse(long milliseconds, int amplitude);
    template <class Effect, class Legacy>
    static void Vibrate(Effect effect, Legacy legacy);

    Platform::RoutineHandle repeater_;
};

}  // namespace Vellicor
