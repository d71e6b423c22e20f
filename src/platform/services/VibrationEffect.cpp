/*
 * Builds vibration descriptions from checked input, either as one pulse or as a waveform. The
 * factories run their checks before an effect is filled and throw on bad input, so a caller never
 * receives a half-built one. Whether timings is empty tells the two forms apart afterwards, and
 * duration() relies on that.
 */
#include "platform/services/VibrationEffect.h"

#include <numeric>
#include <stdexcept>

namespace Platform {

namespace {

bool PulseAmplitude(int amplitude) {
    return amplitude == VibrationEffect::DEFAULT_AMPLITUDE ||
           (amplitude >= 1 && amplitude <= VibrationEffect::kMaxAmplitude);
}

void CheckTimings(std::span<const long> timings, int repeat) {
    if (timings.empty())
        throw std::invalid_argument("a waveform needs at least one time");
    for (const long t : timings) {
        if (t < 0)
            throw std::invalid_argument("waveform times must not be negative");
    }
    // Valid repeat values run from -1 to one less than the number of times: with three times, 2
    // passes and 3 throws. The cast keeps the comparison signed; against an unsigned size, -1
    // would turn into a huge number and be refused.
    if (repeat < -1 || repeat >= static_cast<int>(timings.size()))
        throw std::invalid_argument("waveform repeat index outside its times");
}

}  // namespace

VibrationEffect VibrationEffect::createOneShot(long milliseconds, int amplitude) {
    if (milliseconds < 1)
        throw std::invalid_argument("a pulse lasts at least 1 ms");
    if (!PulseAmplitude(amplitude))
        throw std::invalid_argument("amplitude must be DEFAULT_AMPLITUDE or 1..255");
    VibrationEffect effect;
    effect.milliseconds = milliseconds;
    effect.amplitude = amplitude;
    return effect;
}

VibrationEffect VibrationEffect::createWaveform(std::span<const long> timings, int repeat) {
    CheckTimings(timings, repeat);
    VibrationEffect effect;
    effect.timings.assign(timings.begin(), timings.end());
    effect.repeat = repeat;
    return effect;
}

VibrationEffect VibrationEffect::createWaveform(std::span<const long> timings,
                                                std::span<const int> amplitudes, int repeat) {
    CheckTimings(timings, repeat);
    if (amplitudes.size() != timings.size())
        throw std::invalid_argument("a waveform needs one amplitude per time");
    for (const int a : amplitudes) {
        if (a != 0 && !PulseAmplitude(a))
            throw std::invalid_argument("amplitude must be DEFAULT_AMPLITUDE or 0..255");
    }
    VibrationEffect effect = createWaveform(timings, repeat);
    effect.amplitudes.assign(amplitudes.begin(), amplitudes.end());
    return effect;
}

long VibrationEffect::duration() const {
    if (isOneShot())
        return milliseconds;
    // 0L makes the sum run in long rather than int. Times of 0, 100 and 50 give 150, whatever
    // repeat says.
    return std::accumulate(timings.begin(), timings.end(), 0L);
}

}  // namespace Platform
