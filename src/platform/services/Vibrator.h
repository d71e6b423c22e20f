#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

class HapticOutput;
struct VibrationEffect;

// One call the vibrator took, as the tests read it back.
struct HapticRecord {
    enum class Kind {
        Duration,  // vibrate(milliseconds), the call below platform level 26
        Pattern,   // vibrate(pattern, repeat), the same
        Effect,    // vibrate(effect)
        Cancel,
    };
    Kind kind = Kind::Duration;
    long milliseconds = 0;  // of one pass
    int amplitude = -1;     // the pulse's strength; -1 when the call carries none
    int repeat = -1;
    bool waveform = false;  // an effect of several times
    double time = 0.0;      // game time of the call
};

/*
 * The stand-in for the phone's vibrator service. It keeps the last
 * kRecordCapacity calls it took, with the total count, for tests and the
 * headless run, without allocating; and where a haptic output is attached (a
 * gamepad on the desktop), plays each pulse there. Main thread only.
 */
class Vibrator {
  public:
    static constexpr std::size_t kRecordCapacity = 64;

    // --- The phone's calls -----------------------------------------------
    void vibrate(long milliseconds);
    void vibrate(std::span<const long> pattern, int repeat);
    void vibrate(const VibrationEffect& effect);
    bool hasVibrator() const { return true; }
    // Strengths need platform level 26.
    bool hasAmplitudeControl() const;
    void cancel();

    // --- The stand-in -------------------------------------------------------
    void SetOutput(HapticOutput* output) { output_ = output; }
    HapticOutput* output() const { return output_; }
    // Every call since the last Clear.
    std::uint64_t recordCount() const { return count_; }
    // The kept calls, oldest first.
    std::vector<HapticRecord> Records() const;
    void Clear() { count_ = 0; }

  private:
    void Keep(const HapticRecord& record);

    std::array<HapticRecord, kRecordCapacity> ring_{};
    std::uint64_t count_ = 0;
    HapticOutput* output_ = nullptr;
};

}  // namespace Platform
