// The desktop's haptics: the vibrator's pulses rumble every connected gamepad,
// pads come and go with SDL's events, and nothing happens without one. A
// virtual pad of SDL's stands in for a real one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/app/GamepadRumble.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/VibrationEffect.h"

using Platform::GamepadRumble;

namespace {

struct Motors {
    Uint16 low = 0, high = 0;
    int calls = 0;
};

int SDLCALL RecordRumble(void* userdata, Uint16 low, Uint16 high) {
    auto* motors = static_cast<Motors*>(userdata);
    motors->low = low;
    motors->high = high;
    ++motors->calls;
    return 0;
}

// A pad that SDL takes for a game controller, reporting its motors.
int AttachPad(Motors* motors) {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    desc.userdata = motors;
    desc.Rumble = &RecordRumble;
    return SDL_JoystickAttachVirtualEx(&desc);
}

// Hands SDL's pending controller events to the rumble, as the driver does.
void Pump(GamepadRumble& rumble) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        rumble.HandleEvent(event);
}

class Rumble : public ::testing::Test {
  protected:
    void SetUp() override {
        // Held for the test, so the virtual pads outlive a rumble's Close.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    void TearDown() override {
        while (SDL_NumJoysticks() > 0 && SDL_JoystickIsVirtual(0))
            SDL_JoystickDetachVirtual(0);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
};

}  // namespace

TEST_F(Rumble, APulseDrivesBothMotorsOfEveryPad) {
    Motors first, second;
    ASSERT_GE(AttachPad(&first), 0) << SDL_GetError();
    ASSERT_GE(AttachPad(&second), 0) << SDL_GetError();
    GamepadRumble rumble;
    ASSERT_TRUE(rumble.Open());
    Pump(rumble);  // the added events of pads taken at Open change nothing
    EXPECT_EQ(rumble.padCount(), 2);

    rumble.Rumble(20, 60);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.low, 60 * 257);
    EXPECT_EQ(first.high, 60 * 257);
    EXPECT_EQ(second.low, 60 * 257);
    rumble.Stop();
    EXPECT_EQ(first.low, 0);
    EXPECT_EQ(second.high, 0);
}

TEST(RumbleStrength, MapsOntoTheMotorsRange) {
    EXPECT_EQ(GamepadRumble::Intensity(255), 0xFFFF);
    EXPECT_EQ(GamepadRumble::Intensity(1), 257);
    EXPECT_EQ(GamepadRumble::Intensity(Platform::VibrationEffect::DEFAULT_AMPLITUDE), 0x8000);
}

TEST_F(Rumble, PadsPluggedInLaterAreTakenAndPulledOutOnesLetGo) {
    GamepadRumble rumble;
    ASSERT_TRUE(rumble.Open());
    rumble.Rumble(20, 60);  // no pad: nothing, and no harm
    EXPECT_EQ(rumble.padCount(), 0);

    Motors pad;
    const int index = AttachPad(&pad);
    ASSERT_GE(index, 0) << SDL_GetError();
    Pump(rumble);
    ASSERT_EQ(rumble.padCount(), 1);
    rumble.Rumble(40, 200);
    EXPECT_EQ(pad.low, 200 * 257);

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    Pump(rumble);
    EXPECT_EQ(rumble.padCount(), 0);
}

TEST_F(Rumble, TheVibratorPlaysItsPulsesOnAnAttachedRumble) {
    Motors pad;
    ASSERT_GE(AttachPad(&pad), 0) << SDL_GetError();
    GamepadRumble rumble;
    ASSERT_TRUE(rumble.Open());
    Platform::Vibrator& vibrator = Platform::AndroidBridge::vibrator();
    vibrator.SetOutput(&rumble);
    vibrator.vibrate(Platform::VibrationEffect::createOneShot(20, 60));
    EXPECT_EQ(pad.low, 60 * 257);
    vibrator.vibrate(10);  // the plain duration plays at the device's strength
    EXPECT_EQ(pad.low, 0x8000);
    vibrator.SetOutput(nullptr);
    vibrator.Clear();
}
