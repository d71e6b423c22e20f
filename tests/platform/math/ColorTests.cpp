/*
 * Checks that colours blend and multiply channel by channel, alpha included: red times gray keeps
 * alpha at 1, while scaling white by 0.5 halves its alpha too.
 */
#include "platform/math/Color.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(Color, LerpClampsAndArithmeticIsPerChannel) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2), Color::white);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, -1), Color::black);
    EXPECT_EQ(Color::red * Color::gray, Color(0.5f, 0, 0, 1));
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_NE(Color::clear, Color::black);  // alpha counts
}

}  // namespace
}  // namespace Platform
