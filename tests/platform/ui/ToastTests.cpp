// Toasts: asked from any thread, shown by the main thread in turn, each for a
// short while.
#include <gtest/gtest.h>

#include <thread>

#include "platform/services/AndroidBridge.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToastOverlay.h"
#include "platform/ui/UiRig.h"

using Platform::AndroidBridge;
using Platform::ToastOverlay;
using Testing::UiRig;

TEST(Toast, MessagesShowInTurnForTwoSecondsEach) {
    UiRig rig;
    auto* toast = rig.AddCanvas("Toast Canvas", 30000)->gameObject()->AddComponent<ToastOverlay>();
    std::thread other([] { AndroidBridge::ShowToast("No Internet Connection"); });
    other.join();
    AndroidBridge::ShowToast("Ads Not Available. Please Try Later.");
    EXPECT_FALSE(toast->isShowing()) << "posted to the main thread, not shown inside the call";

    rig.world.Step();
    EXPECT_EQ(toast->shownText(), "No Internet Connection");
    bool drawn = false;
    for (const Platform::UIDrawItem& item : rig.ui().drawItems())
        drawn = drawn || item.text == "No Internet Connection";
    EXPECT_TRUE(drawn);

    rig.world.Step(119);
    EXPECT_EQ(toast->shownText(), "No Internet Connection");
    rig.world.Step();  // two seconds after it appeared
    EXPECT_EQ(toast->shownText(), "Ads Not Available. Please Try Later.");
    rig.world.Step(120);
    EXPECT_FALSE(toast->isShowing());
    EXPECT_EQ(toast->shownText(), "");

    // Without an overlay the message goes nowhere, and nothing breaks.
    toast->gameObject()->SetActive(false);
    AndroidBridge::ShowToast("No Internet Connection");
    rig.world.Step();
    EXPECT_EQ(AndroidBridge::toastView(), nullptr);
}
