// An image's fill amount stays within 0..1.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/World.h"
#include "platform/ui/Image.h"

// Checks that a new image is full and that SetFillAmount keeps a value inside 0..1 as given and
// moves one outside to the nearer end.
TEST(Image, TheFillAmountIsClampedToZeroAndOne) {
    Platform::World world;
    auto* image = world.CreateGameObject("Bar")->AddComponent<Platform::Image>();
    EXPECT_EQ(image->fillAmount(), 1.0f);
    struct Case {
        float given, kept;
    };
    // NaN compares false against both bounds, so it needs its own case: it is kept as 0.
    for (const Case c : {Case{0.25f, 0.25f}, Case{1.5f, 1.0f}, Case{-0.1f, 0.0f},
                         Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                         Case{std::numeric_limits<float>::infinity(), 1.0f}}) {
        image->SetFillAmount(c.given);
        EXPECT_EQ(image->fillAmount(), c.kept) << c.given;
    }
}
