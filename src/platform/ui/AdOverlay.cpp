#include "platform/ui/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/services/AdMediationService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace Platform {

namespace {

constexpr const char* kBold = "DejaVuSans-Bold";
const Color kBannerColor(0.96f, 0.96f, 0.93f, 1.0f);
const Color kAdInk(0.15f, 0.15f, 0.18f, 1.0f);
const Color kScreenColor(0.08f, 0.09f, 0.12f, 1.0f);
const Color kAccent(0.98f, 0.77f, 0.18f, 1.0f);
const Color kCloseColor(0.30f, 0.30f, 0.34f, 1.0f);

// Update asks for this on every pass, so SetActive is called only when the state really changes.
void Show(GameObject* object, bool shown) {
    if (object->activeSelf() != shown)
        object->SetActive(shown);
}

// Makes one centred line of text under `parent` and returns it, so that a caller can keep it for
// later changes, as is done with the countdown.
Text* Label(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size,
            std::string text, int fontSize, Color color, bool bold = false) {
    Text* label = UIFactory::CreateText(parent, name, UIPlace::At(anchor, position, size),
                                        std::move(text), fontSize, TextAnchor::MiddleCenter, color);
    if (bold)
        label->font = kBold;
    return label;
}

// Both full-screen ads use this button, under the same name, so a search by that name must start
// from the wanted screen. The caller adds the action.
Button* CloseButton(GameObject& screen) {
    return UIFactory::CreateButton(screen, AdOverlay::kCloseButtonName,
                                   UIPlace::At({1, 1}, {-40, -40}, {120, 120}), "X", 56,
                                   kCloseColor);
}

}  // namespace

void AdOverlay::Awake() {
    UIBehaviour::Awake();
    GameObject& root = *gameObject();

    // 320 x 50 points of a phone at three pixels a point.
    Image* strip = UIFactory::CreateImage(root, "Ad Banner",
                                          UIPlace::At({0.5f, 0}, Vector2::zero, {960, 150}),
                                          kBannerColor, 6.0f);
    strip->raycastTarget = false;  // the run's swipes pass under it
    Label(*strip->gameObject(), "Mark", {0.5f, 0.5f}, {-300, 0}, {200, 110}, "AD", 72, kAdInk, true);
    Label(*strip->gameObject(), "Line", {0.5f, 0.5f}, {110, 0}, {600, 110},
          "A banner ad would show here", 36, kAdInk);
    banner_ = strip->gameObject();

    Image* between = UIFactory::CreateImage(root, "Ad Interstitial", UIPlace::Fill(), kScreenColor);
    Label(*between->gameObject(), "Mark", {0.5f, 0.5f}, {0, 120}, {800, 260}, "AD", 220, kAccent,
          true);
    Label(*between->gameObject(), "Line", {0.5f, 0.5f}, {0, -110}, {1400, 100},
          "A full-screen ad would show here", 52, Color::white);
    CloseButton(*between->gameObject())->onClick.Add([] { AdMediationService::DismissInterstitial(); });
    interstitial_ = between->gameObject();

    Image* video = UIFactory::CreateImage(root, "Ad Rewarded Video", UIPlace::Fill(), kScreenColor);
    GameObject& screen = *video->gameObject();
    Label(screen, "Mark", {0.5f, 0.5f}, {0, 170}, {1000, 200}, "REWARDED VIDEO", 110, kAccent, true);
    Label(screen, "Line", {0.5f, 0.5f}, {0, 20}, {1400, 90},
          "A video ad would play here; watching it earns the reward", 44, Color::white);
    // Starts empty, because Update fills in the text when a video is showing.
    countdown_ = Label(screen, "Countdown", {0.5f, 0.5f}, {0, -110}, {900, 110}, "", 72,
                       Color::white, true);
    Image* track = UIFactory::CreateImage(screen, "Progress Track",
                                          UIPlace::At({0.5f, 0.5f}, {0, -230}, {1000, 36}),
                                          kCloseColor, 18.0f);
    // The bar is a child of the track and fills it, so its full length is always the track's.
    progress_ = UIFactory::CreateImage(*track->gameObject(), "Progress", UIPlace::Fill(), kAccent,
                                       18.0f);
    progress_->type = Image::Type::Filled;
    progress_->SetFillAmount(0.0f);
    CloseButton(screen)->onClick.Add([] { AdMediationService::CloseRewardedVideo(); });
    rewarded_ = video->gameObject();

    // Nothing may show before the service asks for it, so all three start hidden.
    banner_->SetActive(false);
    interstitial_->SetActive(false);
    rewarded_->SetActive(false);
}

void AdOverlay::Update() {
    Show(banner_, AdMediationService::bannerShowing());
    Show(interstitial_, AdMediationService::interstitialShowing());
    const bool playing = AdMediationService::rewardedVideoShowing();
    Show(rewarded_, playing);
    if (!playing) {
        // No countdown gives -1, so the next video writes its text afresh, even if it opens on the
        // same second at which the last one was closed.
        secondsShown_ = -1;
        return;
    }
    const float left = AdMediationService::rewardedSecondsLeft();
    // Rounding up keeps a started second on display: 4.2 left reads "Reward in 5", and "Reward
    // earned" appears only when nothing is left.
    const int seconds = static_cast<int>(std::ceil(left));
    // The text is built again only when the whole second changes, not on each pass.
    if (seconds != secondsShown_) {
        secondsShown_ = seconds;
        countdown_->text = seconds > 0 ? "Reward in " + std::to_string(seconds) : "Reward earned";
    }
    const float length = AdMediationService::rewardedSeconds();
    // The share already watched: with 12 of 30 seconds left it is 1 - 0.4 = 0.6. The bar stays
    // empty until the video has started, and the length test keeps a zero length from being
    // divided by.
    progress_->SetFillAmount(AdMediationService::rewardedVideoStarted() && length > 0
                                 ? 1.0f - left / length
                                 : 0.0f);
}

}  // namespace Platform
