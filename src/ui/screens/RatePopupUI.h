#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Platform {
class Button;
class GameObject;
class Text;
class UIAnimator;
}  // namespace Platform

namespace Vellicor {

// A star of the rate popup: its rank and the filled star it shows.
class StarButtonScript : public Platform::Component {
  public:
    int starID = 0;
    Platform::GameObject* star = nullptr;
};

/*
 * The popup that asks for a rating. Each opening shows both answers and no
 * star; choosing stars makes "rate now" pressable. Rate now opens the store
 * page and the popup never comes back (the answer is saved first, so leaving
 * the game at the store keeps it); later brings it back on the sixth menu
 * entry after. A thank-you state with OK can stand in for the two answers.
 * Every answer plays the closing and switches the popup off 0.8 s later.
 */
class RatePopupUI : public Platform::Component {
  public:
    Platform::Button* rateItNow = nullptr;
    Platform::Button* rateItLater = nullptr;
    Platform::Button* okButton = nullptr;
    Platform::Text* thankYouText = nullptr;
    Platform::UIAnimator* rateUsPopUpAnim = nullptr;
    std::vector<StarButtonScript*> starButtonScripts;
    int ratingValue = 0;

    int RatingValue() const { return ratingValue; }
    void SetRatingValue(int rating) {
        ratingValue = rating;
        SetRatingUI(rating);
    }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangeRatingValue(int rating);
    void SetRatingUI(int rating);
    void RateItNowPressed();
    void RateItLaterPressed();
    void OnOkPressed();
    void ThankUserForRating();

  private:
    void Close();
    Platform::Routine SwitchOffAfterClosing();
    Platform::Routine ThankYouAnimation();
};

}  // namespace Vellicor
