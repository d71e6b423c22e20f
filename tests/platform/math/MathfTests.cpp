/*
 * Checks the scalar helpers: blending, stepping, rounding, angles, wrapping and noise. Most tests
 * run a table of inputs with expected results and print the inputs on failure, so a broken row can
 * be found. The rows favour the edges: fractions outside 0 to 1, ranges of zero length, halves,
 * values too large for an int, and turns across 0 degrees.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <limits>

namespace Platform {
namespace {

TEST(Mathf, LerpClampsItsFraction) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
}

TEST(Mathf, InverseLerpClampsAndTreatsAZeroRangeAsDone) {
    struct Case {
        float a, b, value, expected;
    };
    // A range may run downwards: 2.5 from 10 to 0 is (2.5 - 10) / (0 - 10) = 0.75. When both ends
    // are equal the result is 1 whatever the value, which avoids dividing by zero.
    const Case cases[] = {
        {0, 10, 2.5f, 0.25f}, {10, 0, 2.5f, 0.75f}, {0, 10, -5, 0},
        {0, 10, 15, 1},       {3, 3, 3, 1},         {3, 3, -100, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.value), c.expected)
            << c.a << " .. " << c.b << " at " << c.value;
    }
}

TEST(Mathf, MoveTowardsStopsAtTheTarget) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // The step is cut short at the target: from 9 towards 10 by 3 gives 10, not 12.
    const Case cases[] = {
        {0, 10, 3, 3}, {10, 0, 3, 7}, {0, 10, 20, 10}, {9, 10, 3, 10}, {5, 5, 1, 5},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected)
            << c.current << " -> " << c.target << " by " << c.maxDelta;
    }
}

TEST(Mathf, ApproximatelyIsRelativeWithAFloorNearZero) {
    struct Case {
        float a, b;
        bool expected;
    };
    // Around 1 a gap of 1e-5 is already too much, yet around a million half a unit passes and two
    // units do not.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false},
        {1e6f, 1e6f + 0.5f, true},  // tolerance grows with magnitude
        {1e6f, 1e6f + 2.0f, false}, {0.0f, Mathf::Epsilon, true},
        {0.0f, 1e-30f, false},  // near zero only a few denormal steps count
        {-1.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    }
}

TEST(Mathf, RoundingSendsHalvesToEven) {
    struct Case {
        float value;
        int expected;
    };
    // Both 1.5 and 2.5 give 2, so these functions differ from std::round, which sends halves away
    // from zero.
    const Case cases[] = {
        {0.5f, 0},   {1.5f, 2},   {2.5f, 2}, {3.5f, 4}, {-0.5f, 0},
        {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
        EXPECT_FLOAT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(Mathf, ToIntSaturatesInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Converting a float outside the int range is undefined in C++, so the limits have to be
    // applied before the cast. NaN has no nearest limit and gives 0.
    EXPECT_EQ(Mathf::RoundToInt(1e10f), kMax);
    EXPECT_EQ(Mathf::FloorToInt(-1e10f), kMin);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), kMax);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    // The positive counterpart of the smallest int does not fit in an int, so the result stops at
    // the largest.
    EXPECT_EQ(Mathf::Abs(kMin), kMax);
}

TEST(Mathf, DeltaAngleIsTheShortestSignedTurn) {
    struct Case {
        float current, target, expected;
    };
    // Whole turns drop out: -400 to 400 is 800, less two turns is 80. A half turn comes out as
    // +180 in either direction.
    const Case cases[] = {
        {0, 90, 90},   {0, 270, -90},  {350, 10, 20}, {10, 350, -20},
        {0, 180, 180}, {0, -180, 180}, {720, 30, 30}, {-400, 400, 80},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f)
            << c.current << " -> " << c.target;
    }
    // The blend adds half of the 20 degree turn to 350 and does not wrap the result, hence 360 and
    // not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    // When the step covers the whole turn, the target is returned as it was given, 10 and not 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10, 1e-4f);
}

TEST(Mathf, RepeatAndPingPongWrapNegativeTimes) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
    EXPECT_FLOAT_EQ(Mathf::Repeat(5, 0), 0);  // no NaN from a zero length
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    // Back and forth over a length of 2 repeats every 4, so -1 is the same as 3, which is one unit
    // on the way back.
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1, 2), 1);
}

TEST(Mathf, SmoothStepEasesBetweenClampedEnds) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0), 0);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
    // The usual cubic 3t^2 - 2t^3 gives 0.028 at 0.1, so about 0.28 where a straight line gives 1.
    EXPECT_LT(Mathf::SmoothStep(0, 10, 0.1f), 1.0f);  // slower than linear at the start
}

TEST(Mathf, PerlinNoiseIsRepeatableSmoothAndWithinUnitRange) {
    // Set to the opposite ends of the range, so that the samples themselves pull them apart.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            // The steps avoid landing on whole numbers all the time, and the offsets make the grid
            // cover negative as well as positive coordinates.
            const float x = i * 0.173f - 17.0f, y = j * 0.291f - 29.0f;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            ASSERT_NEAR(n, Mathf::PerlinNoise(x + 1e-3f, y), 0.01f) << x << ", " << y;
            lowest = Mathf::Min(lowest, n);
            highest = Mathf::Max(highest, n);
        }
    }
    // Without this spread check, a function that always returned 0.5 would pass the loop above.
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3, 4), 0.5f);  // zero on the lattice
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(Mathf::Infinity, 0), 0.5f);
}

}  // namespace
}  // namespace Platform
