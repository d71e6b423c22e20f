#include "platform/core/Random.h"

#include "platform/core/Clock.h"

namespace Platform {

void Random::InitState(std::int32_t seed) {
    // Spread the seed over the four words (the same mixing Mersenne Twister uses).
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    state_.x = s;
    state_.y = s = 1812433253u * (s ^ (s >> 30)) + 1;
    state_.z = s = 1812433253u * (s ^ (s >> 30)) + 1;
    state_.w = s = 1812433253u * (s ^ (s >> 30)) + 1;
    if ((state_.x | state_.y | state_.z | state_.w) == 0)
        state_.w = 1;
}

void Random::DeriveClockReseedsFrom(std::int32_t seed) {
    reseedSeed_ = seed;
    reseedCount_ = 0;
}

void Random::InitStateFromLocalClock() {
    if (reseedSeed_) {
        // Each reseed gets a seed of its own, so two reseeds in a row do not
        // restart one sequence; the golden-ratio step keeps them far apart.
        ++reseedCount_;
        const std::uint32_t derived =
            static_cast<std::uint32_t>(*reseedSeed_) ^ (reseedCount_ * 0x9E3779B9u);
        InitState(static_cast<std::int32_t>(derived));
        return;
    }
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(Clock::Now().ticks));
    InitState(static_cast<std::int32_t>(low));
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t t = state_.x ^ (state_.x << 11);
    state_.x = state_.y;
    state_.y = state_.z;
    state_.z = state_.w;
    state_.w = state_.w ^ (state_.w >> 19) ^ t ^ (t >> 8);
    return state_.w;
}

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive == minInclusive)
        return minInclusive;
    const bool reversed = maxExclusive < minInclusive;
    const std::int64_t lo = reversed ? maxExclusive : minInclusive;
    const std::int64_t hi = reversed ? minInclusive : maxExclusive;
    const auto span = static_cast<std::uint64_t>(hi - lo);
    // Multiply-shift maps 32 random bits onto the span without a modulo.
    const std::uint64_t offset = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    // A reversed range draws from (max, min], as the common engines do.
    return static_cast<std::int32_t>(reversed ? hi - static_cast<std::int64_t>(offset)
                                              : lo + static_cast<std::int64_t>(offset));
}

float Random::value() {
    // 23 bits over 2^23 - 1 steps reach both 0 and 1 exactly.
    return static_cast<float>(NextUInt() >> 9) / 8388607.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = value();
    if (t >= 1.0f)
        return maxInclusive;  // exact, whatever the rounding of the sum
    return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace Platform
