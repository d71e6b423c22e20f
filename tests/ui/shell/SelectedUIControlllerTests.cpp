// The TV device test: the model, in any case, names the maker and a TV prefix.
#include <gtest/gtest.h>

#include "platform/services/Device.h"
#include "ui/shell/SelectedUIControlller.h"

TEST(AmazonTvChecker, NeedsTheMakerAndATvPrefixInAnyCase) {
    const struct {
        const char* model;
        bool tv;
    } cases[] = {
        {"Amazon AFTMM", true},
        {"AMAZON ATF-22", true},
        {"amazon aftss", true},
        {"AFTMM", false},
        {"Amazon Fire HD 10", false},
        {"Amazon KFTRWI", false},
        {Platform::Device::kDesktopModel, false},
        {"", false},
    };
    for (const auto& c : cases) {
        Platform::Device::SetModel(c.model);
        EXPECT_EQ(Vellicor::SelectedUIControlller::AmazonTvChecker(), c.tv) << c.model;
    }
    // Read afresh on every call, nothing cached.
    Platform::Device::SetModel("Amazon AFTR");
    EXPECT_TRUE(Vellicor::SelectedUIControlller::AmazonTvChecker());
    Platform::Device::Reset();
    EXPECT_FALSE(Vellicor::SelectedUIControlller::AmazonTvChecker());
}
