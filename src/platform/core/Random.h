#pragma once

#include <cstdint>
#include <optional>

namespace Platform {

// The game's one shared random generator (xorshift128). Integer draws are
// uniform in [min, max) with max excluded; float draws in [min, max] with both
// ends possible. Reseeding gives the same sequence again.
class Random {
  public:
    static void InitState(std::int32_t seed);
    // Seeds from the low 32 bits of the local clock's tick count, so that a
    // fixed clock gives a repeatable sequence. While clock reseeds derive
    // from a seed (below), the clock is not read.
    static void InitStateFromLocalClock();
    // Makes every later clock reseed take its state from `seed` and the count
    // of reseeds since this call, so that a headless run repeats from its
    // seed on the real calendar. The count starts again at each call.
    static void DeriveClockReseedsFrom(std::int32_t seed);
    // Clock reseeds read the clock again (windowed play).
    static void UseClockForReseeds() { reseedSeed_.reset(); }
    static bool clockReseedsDerived() { return reseedSeed_.has_value(); }
    static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both ends possible.
    static float value();
    static std::uint32_t NextUInt();

    struct State {
        std::uint32_t x, y, z, w;
    };
    static State state() { return state_; }
    static void SetState(State s) { state_ = s; }

  private:
    static inline State state_{123456789u, 362436069u, 521288629u, 88675123u};
    static inline std::optional<std::int32_t> reseedSeed_;
    static inline std::uint32_t reseedCount_ = 0;
};

}  // namespace Platform
