// Layer names and masks.
#include <gtest/gtest.h>

#include "platform/physics/LayerMask.h"
#include "support/Probe.h"

using Platform::LayerMask;

TEST(LayerMask, BuiltInNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
    // Names are matched by case, and -1 stands for no such layer, so a result must be checked
    // before it is used in a shift.
    EXPECT_EQ(LayerMask::NameToLayer("ground"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");

    EXPECT_EQ(static_cast<int>(LayerMask::GetMask("Ground")), 1 << 8);
    // Names may be literals or std::string in one call; each adds its own bit, here 1 + 32 + 16 =
    // 49.
    EXPECT_EQ(static_cast<int>(LayerMask::GetMask("Default", "UI", std::string("Water"))),
              1 | 1 << 5 | 1 << 4);
    Testing::LogRecorder log;
    // An unknown name adds no bit and is logged, while the names that are known still count.
    EXPECT_EQ(static_cast<int>(LayerMask::GetMask("Ground", "Nowhere")), 1 << 8);
    EXPECT_TRUE(log.Contains("Nowhere"));

    const LayerMask mask = LayerMask::GetMask("Ground");
    EXPECT_TRUE(mask.Contains(8));
    EXPECT_FALSE(mask.Contains(0));
    // With all 32 bits set, only a range check on the layer number can make 32 and -1 come out
    // false.
    EXPECT_FALSE(LayerMask(-1).Contains(32));
    EXPECT_FALSE(LayerMask(-1).Contains(-1));
    EXPECT_TRUE(LayerMask(-1).Contains(31));
}

TEST(LayerMask, NamingMoreLayers) {
    Testing::LogRecorder log;
    EXPECT_TRUE(LayerMask::SetLayerName(12, "Boss"));
    EXPECT_EQ(LayerMask::NameToLayer("Boss"), 12);
    EXPECT_EQ(static_cast<int>(LayerMask::GetMask("Boss", "Ground")), 1 << 12 | 1 << 8);
    EXPECT_TRUE(LayerMask::SetLayerName(12, "Boss"));  // the same again is fine
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0);

    EXPECT_FALSE(LayerMask::SetLayerName(8, "Floor"));    // already named
    EXPECT_FALSE(LayerMask::SetLayerName(13, "Ground"));  // name in use
    EXPECT_FALSE(LayerMask::SetLayerName(14, ""));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Far"));
    // Each of the four refusals logs exactly one error.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 4);
    // A refused call changes nothing: layer 8 keeps its name and "Floor" is not registered.
    EXPECT_EQ(LayerMask::LayerToName(8), "Ground");
    EXPECT_EQ(LayerMask::NameToLayer("Floor"), -1);
}
