// The splash of a first launch in a window, read back pixel by pixel: the
// consent notice over the splash, its accept button and policy link drawn
// where they are laid out, and a mouse click on Accept taking the notice away
// and starting the loading bar.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "flow/FlowScene.h"
#include "platform/render/PngFile.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIModule.h"
#include "render/WindowRig.h"
#include "ui/shell/SplashController.h"

using Platform::Rect;
using Platform::Vector2;
using Testing::FlowScene;
using Testing::PixelAt;
using Testing::Rgb;
using Testing::WindowRig;

namespace {

// A point of the interface (window pixels from the bottom left) in the picture.
Rgb At(const Platform::PixelImage& image, Vector2 p) {
    return PixelAt(image, {p.x, static_cast<float>(WindowRig::kHeight) - p.y});
}

bool Near(Rgb c, Rgb want, int tolerance) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

int Brightness(Rgb c) {
    return c.r + c.g + c.b;
}

Rect RectOf(FlowScene& f, std::string_view name) {
    for (Platform::RectTransform* rect : f.world.FindObjectsOfType<Platform::RectTransform>()) {
        if (rect->gameObject()->name() == name)
            return rect->worldRect();
    }
    ADD_FAILURE() << "no \"" << name << "\" on screen";
    return {};
}

// The share of a rectangle's pixels that pass `ink`.
template <typename Ink>
float Share(const Platform::PixelImage& image, const Rect& r, Ink ink) {
    int count = 0, total = 0;
    for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y) {
            ++total;
            count += ink(At(image, {x + 0.5f, y + 0.5f})) ? 1 : 0;
        }
    }
    return total > 0 ? static_cast<float>(count) / total : 0.0f;
}

constexpr Rgb kAccept{255, 148, 31};  // the splash's accent, the loading bar's fill

void PushClick(Vector2 windowPoint) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(windowPoint.x);
        e.button.y = WindowRig::kHeight - static_cast<int>(windowPoint.y);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
}

}  // namespace

TEST(SplashScreenshot, AFirstLaunchShowsTheConsentNoticeAndAClickOnAcceptStartsTheLoading) {
    FlowScene f(FlowScene::From::FirstLaunch);
    WindowRig rig(f.world);
    ASSERT_TRUE(rig.open);
    rig.Step(3);
    const Platform::PixelImage notice = rig.Shoot("consent-notice");

    const Rect accept = RectOf(f, "Accept Button");
    const Rect link = RectOf(f, "Privacy Policy Link");
    const Rect box = RectOf(f, "Box");
    EXPECT_TRUE(Near(At(notice, {accept.xMin() + 6, accept.center().y}), kAccept, 12))
        << At(notice, {accept.xMin() + 6, accept.center().y});
    // The label: dark letters on the accent, neither missing nor a block.
    const float label =
        Share(notice, accept, [](Rgb c) { return Brightness(c) < 200; });
    EXPECT_GT(label, 0.03f);
    EXPECT_LT(label, 0.5f);
    // The link's light blue letters, and the notice's white text in its box.
    EXPECT_GT(Share(notice, link, [](Rgb c) { return c.b > 200 && c.r < 180; }), 0.02f);
    const Rect text{box.x, link.yMax(), box.width, box.yMax() - link.yMax()};
    EXPECT_GT(Share(notice, text, [](Rgb c) { return Brightness(c) > 680; }), 0.03f);
    // Around the box the splash is dimmed under the notice.
    EXPECT_LT(Brightness(At(notice, {8, 8})), 60) << At(notice, {8, 8});

    const auto* splash = f.world.FindObjectOfType<Vellicor::SplashController>();
    ASSERT_NE(splash, nullptr);
    rig.Step(30);
    EXPECT_EQ(splash->loadingBar->fillAmount(), 0.0f) << "nothing loads behind the notice";

    PushClick(accept.center());
    rig.Step(2);
    EXPECT_FALSE(splash->notice->activeSelf());
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(Vellicor::SplashController::kConsentKey), 1);
    rig.Step(120);  // two seconds: a fifth of the bar
    EXPECT_NEAR(splash->loadingBar->fillAmount(), 0.2f, 0.01f);
    const Platform::PixelImage loading = rig.Shoot("splash-loading");
    // The bar's fill shows at its left end, where the notice's box stood,
    // and not past its fifth.
    const Rect bar = RectOf(f, "Loading Bar");
    const Vector2 filled{bar.xMin() + bar.width * 0.1f, bar.center().y};
    const Vector2 empty{bar.xMin() + bar.width * 0.5f, bar.center().y};
    EXPECT_TRUE(Near(At(loading, filled), kAccept, 20)) << At(loading, filled);
    EXPECT_FALSE(Near(At(loading, empty), kAccept, 60)) << At(loading, empty);
}
