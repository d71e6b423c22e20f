/*
 * Runs the rating popup from its opening to its switch-off. OnEnable resets the answers and the
 * stars and raises the rater's showing flag, which OnDisable lowers. A star press passes through
 * ChangeRatingValue to SetRatingUI. An answer writes its outcome to the saved rater data and then
 * calls Close, whose coroutine hides the object once the reverse animation has had its time.
 */
#include "ui/screens/RatePopupUI.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/GameDataManager.h"
#include "services/AnalyticsManager.h"
#include "services/RaterController.h"
#include "ui/shell/DefaultSelectable.h"
#include "ui/shell/SelectedUIControlller.h"

namespace Vellicor {

namespace {

// The wait between the start of the closing animation and the switch-off; a shorter one leaves
// less of the animation on screen.
constexpr float kCloseSeconds = 0.8f;
// Length of each half of the thank-you change: 0.25 s shrinking, a 0.1 s pause and 0.25 s growing,
// about 0.6 s in all.
constexpr float kThankYouSeconds = 0.25f;

void Show(Platform::Component* part, bool shown) {
    if (part != nullptr)
        part->gameObject()->SetActive(shown);
}

void ScaleTo(Platform::Component* part, Platform::Vector3 scale) {
    if (part != nullptr)
        part->transform()->SetLocalScale(scale);
}

Platform::Vector3 Scale(Platform::Component* part) {
    return part != nullptr ? part->transform()->localScale() : Platform::Vector3{1, 1, 1};
}

// With `rated` false the saved flag is left as it was, not cleared; with no counter the saved
// counter stays too.
void Save(bool rated, int* counter = nullptr) {
    GameDataManager* data = GameDataManager::instance;
    if (data == nullptr)
        return;
    if (rated)
        data->gameData.rater.rated = true;
    if (counter != nullptr)
        data->gameData.rater.rateCounter = *counter;
    data->SaveGameData();
}

}  // namespace

void RatePopupUI::Start() {
    starButtonScripts = gameObject()->GetComponentsInChildren<StarButtonScript>(true);
    for (StarButtonScript* star : starButtonScripts) {
        if (auto* button = star->gameObject()->GetComponent<Platform::Button>()) {
            // Copied, so the press reports the rank the star had at Start and does not read the
            // star component again.
            const int id = star->starID;
            button->onClick.Add([this, id] { ChangeRatingValue(id); });
        }
    }
    if (rateItNow != nullptr)
        rateItNow->onClick.Add(this, &RatePopupUI::RateItNowPressed);
    if (rateItLater != nullptr)
        rateItLater->onClick.Add(this, &RatePopupUI::RateItLaterPressed);
    // The star list is filled only above, so an OnEnable that ran before Start had no stars to
    // draw; this draws the current value.
    SetRatingUI(ratingValue);
}

void RatePopupUI::OnEnable() {
    if (RaterController::instance != nullptr)
        RaterController::instance->isRateShowing = true;
    Show(rateItNow, true);
    Show(rateItLater, true);
    Show(okButton, false);
    Show(thankYouText, false);
    ratingValue = 0;
    SetRatingUI(0);
    // The focus frame goes onto the popup's default button (a failure there is
    // of no consequence).
    auto* stacked = GetComponent<DefaultSelectable>();
    if (SelectedUIControlller* focus = SelectedUIControlller::instance;
        focus != nullptr && stacked != nullptr && stacked->defaultButtonObject != nullptr)
        focus->AssginSelectionUI(stacked->defaultButtonObject->transform());
}

void RatePopupUI::OnDisable() {
    if (RaterController::instance != nullptr)
        RaterController::instance->isRateShowing = false;
}

void RatePopupUI::ChangeRatingValue(int rating) {
    ratingValue = rating;
    SetRatingUI(rating);
    if (rateItNow != nullptr)
        rateItNow->interactable = true;
}

// Lights each star up to the rating: with ids 1 to 5, a rating of 3 lights 1, 2 and 3, and 0
// lights none.
void RatePopupUI::SetRatingUI(int rating) {
    for (StarButtonScript* star : starButtonScripts) {
        if (star->star != nullptr)
            star->star->SetActive(rating >= star->starID);
    }
}

// However many stars: the answer is saved before the store opens.
void RatePopupUI::RateItNowPressed() {
    AnalyticsManager::LogEvent("Button_Pressed____Rate_Now");
    Save(true);
    Platform::Application::OpenURL(RaterController::getRateURL());
    Close();
}

void RatePopupUI::RateItLaterPressed() {
    AnalyticsManager::LogEvent("Button_Pressed____Rate_Later");
    if (GameDataManager* data = GameDataManager::instance) {
        // The saved reminder count becomes the new counter; it goes through a local because Save
        // takes the counter by address.
        int later = data->gameData.rater.remindLaterLaunchCount;
        Save(false, &later);
    }
    Close();
}

// OK counts as having rated, as rate now does, but opens no page and sends no event.
void RatePopupUI::OnOkPressed() {
    Save(true);
    Close();
}

void RatePopupUI::ThankUserForRating() {
    StartCoroutine(ThankYouAnimation());
}

void RatePopupUI::Close() {
    if (rateUsPopUpAnim != nullptr)
        rateUsPopUpAnim->Play("RatePopup-anim-rev");
    StartCoroutine(SwitchOffAfterClosing());
}

// The object stays active during the wait so that the closing can be seen; the showing flag stays
// up until then too.
Platform::Routine RatePopupUI::SwitchOffAfterClosing() {
    co_await Platform::Seconds(kCloseSeconds);
    gameObject()->SetActive(false);
}

// The answers shrink away (the later one faster), then OK and the thanks grow in.
Platform::Routine RatePopupUI::ThankYouAnimation() {
    for (float t = 0; t < kThankYouSeconds; t += Platform::Time::deltaTime()) {
        // k falls from 1 towards 0. The later button is scaled from its current size, so its
        // factors multiply: after frames with k at 0.8 and 0.6, rate now stands at 0.6 and later
        // at 0.48.
        const float k = 1.0f - t / kThankYouSeconds;
        ScaleTo(rateItNow, {k, k, k});
        const Platform::Vector3 later = Scale(rateItLater);
        ScaleTo(rateItLater, {later.x * k, later.y * k, later.z * k});
        co_await Platform::NextFrame();
    }
    // The loop's last k may still be above 0, so the exact zero is set here before the buttons are
    // hidden.
    ScaleTo(rateItNow, {0, 0, 0});
    ScaleTo(rateItLater, {0, 0, 0});
    Show(rateItNow, false);
    Show(rateItLater, false);
    co_await Platform::Seconds(0.1f);
    Show(okButton, true);
    Show(thankYouText, true);
    // No frame passes between showing these two and the first pass, which scales them to 0, so
    // they do not flash at full size.
    for (float t = 0; t < kThankYouSeconds; t += Platform::Time::deltaTime()) {
        const float k = t / kThankYouSeconds;
        ScaleTo(okButton, {k, k, k});
        ScaleTo(thankYouText, {k, k, k});
        co_await Platform::NextFrame();
    }
    ScaleTo(okButton, {1, 1, 1});
    ScaleTo(thankYouText, {1, 1, 1});
    // On a TV the remote's selection moves to OK.
    if (SelectedUIControlller::AmazonTvChecker() && okButton != nullptr)
        SelectedUIControlller::UpdatedSelectionToEventSystem(okButton->gameObject());
}

}  // namespace Vellicor
