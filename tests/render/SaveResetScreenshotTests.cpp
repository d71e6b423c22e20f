// The save reset in a window, pressed on the settings tab with the mouse: the
// game starts again in the same window, through its splash, into the first
// run's menu, drawn as a fresh start draws it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "flow/FlowScene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "render/WindowRig.h"
#include "support/LogRecorder.h"
#include "ui/shell/SplashController.h"

using Platform::Vector2;
using Testing::FlowScene;
using Testing::Rgb;
using Testing::WindowRig;
using S = Vellicor::GameStateName;

namespace {

// A left click at the centre of a button, as the window's mouse gives it.
void Click(const Platform::Button* button) {
    const Vector2 at = button->rectTransform()->worldRect().center();
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = WindowRig::kHeight - static_cast<int>(at.y);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
}

// A point of the button beside its label, halfway up.
Rgb FaceOf(const Platform::PixelImage& image, const Platform::Button* button) {
    const Platform::Rect r = button->rectTransform()->worldRect();
    const Vector2 at{r.x + r.width * 0.06f, r.y + r.height * 0.5f};
    return Testing::PixelAt(image, {at.x, static_cast<float>(WindowRig::kHeight) - at.y});
}

bool Near(Rgb c, Rgb want, int tolerance) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

constexpr Rgb kAccent{255, 148, 31};    // the look's primary action: Play
constexpr Rgb kSecondary{69, 92, 133};  // its other buttons

}  // namespace

TEST(SaveResetInAWindow, StartsTheGameAgainInTheSameWindowIntoTheFirstRunsMenu) {
    FlowScene f;
    f.IntoTheMenu(5);
    WindowRig rig{f.world};
    ASSERT_TRUE(rig.open);
    for (int i = 0; i < 600 && f.current() != S::GamePreparation; ++i)
        rig.Step();
    rig.Step(2);
    Click(f.ui().settingsButton);
    rig.Step(2);
    Platform::Transform* reset = f.ui().SettingsPanel->transform()->Find("Box/Reset Game Data Button");
    ASSERT_NE(reset, nullptr);
    const Platform::Button* button = reset->gameObject()->GetComponent<Platform::Button>();
    const Platform::PixelImage settings = rig.Shoot("settings");
    EXPECT_TRUE(Near(FaceOf(settings, button), kSecondary, 14)) << FaceOf(settings, button);

    Click(button);
    Testing::LogRecorder log;
    rig.Step(2);  // the press, then the restart
    EXPECT_NE(f.world.FindObjectOfType<Vellicor::SplashController>(), nullptr);
    f.gm = nullptr;
    for (int i = 0; i < 60 * 20 && (f.current() != S::GamePreparation ||
                                    f.world.FindObjectOfType<Vellicor::SplashController>());
         ++i)
        rig.Step();
    ASSERT_EQ(f.current(), S::GamePreparation);
    EXPECT_TRUE(f.spawn().isTutorial);
    ASSERT_TRUE(f.WaitForPlay()) << "the new game's first intro shows Play again";
    rig.Step(30);
    const Platform::PixelImage menu = rig.Shoot("menu-after-reset");
    EXPECT_TRUE(Near(FaceOf(menu, f.ui().playButton), kAccent, 12))
        << FaceOf(menu, f.ui().playButton);
    EXPECT_FALSE(f.ui().NavigationButtons->activeInHierarchy()) << "a first run shows Play alone";
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0) << log.Text(Platform::LogLevel::Error);
}
