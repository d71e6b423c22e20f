#pragma once

#include <span>
#include <vector>

namespace Platform {

/*
 * What the phone's vibrator is asked to play (android.os.VibrationEffect): one
 * pulse of a length and a strength, or a waveform of alternating off and on
 * times with a strength per time and an index to repeat from (-1: play once).
 *
 * The factories refuse what the phone refuses, with std::invalid_argument: a
 * pulse shorter than 1 ms, a waveform without times, a negative time, a strength that is neither
 * DEFAULT_AMPLITUDE nor 1..255 (0 is allowed in a waveform, where it is a
 * pause), strengths that do not match the times one for one, or a repeat
 * index outside the times.
 */
struct VibrationEffect {
    static constexpr int DEFAULT_AMPLITUDE = -1;
    static constexpr int kMaxAmplitude = 255;

    static VibrationEffect createOneShot(long milliseconds, int amplitude);
    static VibrationEffect createWaveform(std::span<const long> timings, int repeat);
    static VibrationEffect createWaveform(std::span<const long> timings,
                                          std::span<const int> amplitudes, int repeat);

    bool isOneShot() const { return timings.empty(); }
    // The length of one pass: the pulse, or the waveform's times added up.
    long duration() const;

    long milliseconds = 0;  // a pulse's length
    int amplitude = DEFAULT_AMPLITUDE;
    std::vector<long> timings;    // a waveform's times, off first
    std::vector<int> amplitudes;  // one per time; empty: off, then default, in turn
    int repeat = -1;
};

}  // namespace Platform
