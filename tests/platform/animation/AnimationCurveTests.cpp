// Authored curves: straight between keys, held beyond the ends.
#include <gtest/gtest.h>

#include "platform/animation/AnimationCurve.h"

using Platform::AnimationCurve;

// Evaluates one three-key curve at, between and outside its keys, then an empty curve and one that
// jumps.
TEST(AnimationCurve, RunsStraightBetweenKeysAndHoldsBeyondTheEnds) {
    const AnimationCurve curve{{{0.0f, 0.0f}, {1.0f, 2.0f}, {3.0f, 1.0f}}};
    struct Case {
        float time;
        float value;
    };
    // Time 2 lies halfway between the keys at 1 and 3, so the value is halfway from 2 to 1, which
    // is 1.5.
    for (const Case c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.25f, 0.5f}, Case{1.0f, 2.0f},
                         Case{2.0f, 1.5f}, Case{3.0f, 1.0f}, Case{9.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
    }
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
    const AnimationCurve step{{{1.0f, 0.0f}, {1.0f, 5.0f}}};
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f) << "two keys at one time: the later holds from it";
}
