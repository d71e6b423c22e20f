/*
 * Records vibration calls in a ring and passes single pulses on to the attached output, if there
 * is one. Each vibrate or cancel goes through Keep first, so a call is on record even when nothing
 * is played. Records() works out the order of the kept calls from count_ alone.
 */
#include "platform/services/Vibrator.h"

#include <algorithm>
#include <numeric>

#include "platform/core/Time.h"
#include "platform/services/Device.h"
#include "platform/services/HapticOutput.h"
#include "platform/services/VibrationEffect.h"

namespace Platform {

void Vibrator::Keep(const HapticRecord& record) {
    // The write position is the running count modulo 64, so call 65 overwrites the slot of call 1.
    // The time passed in is replaced here, which is why callers can give 0.0.
    HapticRecord& slot = ring_[count_ % kRecordCapacity];
    slot = record;
    slot.time = Time::timeAsDouble();
    ++count_;
}

void Vibrator::vibrate(long milliseconds) {
    Keep({HapticRecord::Kind::Duration, milliseconds, -1, -1, false, 0.0});
    if (output_ != nullptr && milliseconds > 0)
        output_->Rumble(milliseconds, -1);
}

// Patterns are kept but not played on a gamepad: nothing in the game uses them.
void Vibrator::vibrate(std::span<const long> pattern, int repeat) {
    const long length = std::accumulate(pattern.begin(), pattern.end(), 0L);
    Keep({HapticRecord::Kind::Pattern, length, -1, repeat, true, 0.0});
}

void Vibrator::vibrate(const VibrationEffect& effect) {
    const bool waveform = !effect.isOneShot();
    Keep({HapticRecord::Kind::Effect, effect.duration(), waveform ? -1 : effect.amplitude,
          effect.repeat, waveform, 0.0});
    if (output_ != nullptr && !waveform)
        output_->Rumble(effect.milliseconds, effect.amplitude);
}

bool Vibrator::hasAmplitudeControl() const {
    return Device::platformLevel() >= 26;
}

void Vibrator::cancel() {
    Keep({HapticRecord::Kind::Cancel, 0, -1, -1, false, 0.0});
    if (output_ != nullptr)
        output_->Stop();
}

std::vector<HapticRecord> Vibrator::Records() const {
    const std::uint64_t kept = std::min<std::uint64_t>(count_, kRecordCapacity);
    std::vector<HapticRecord> records;
    records.reserve(static_cast<std::size_t>(kept));
    // After 70 calls i runs from 6 to 69, which reads slots 6 to 63 and then 0 to 5.
    for (std::uint64_t i = count_ - kept; i < count_; ++i)
        records.push_back(ring_[i % kRecordCapacity]);
    return records;
}

}  // namespace Platform
