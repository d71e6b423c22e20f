#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "progress/Ledger.h"
#include "progress/SaveEnumerations.h"

namespace Platform {
class Button;
class Image;
class Text;
class UIAnimator;
}  // namespace Platform

namespace Vellicor {

/*
 * One gift popup of the UI manager's queue: the reward's icon, its text,
 * Collect and, when the grant offers it, a button that doubles the amount for a
 * rewarded video. Collect is the one place that credits a grant: it adds the
 * amount to the save's currency of the reward type, takes the gift off the
 * save's pending list and saves, all at once; one second later the popup acts
 * on the screen context, leaves the queue and goes, and the next one shows.
 *
 * Its buttons are wired when it first shows. The first press of Collect makes
 * both buttons dead, so a second press during the close cannot pay again;
 * the double button's press holds Collect back until the ad policy gives the
 * double button back.
 */
class PopupGiftUIController : public Platform::Component {
  public:
    Platform::Button* collectButton = nullptr;
    Platform::Button* collect2XButton = nullptr;
    Platform::Image* giftImage = nullptr;
    Platform::Text* giftText = nullptr;
    int giftAmount = 0;
    RewardType rewardType = RewardType::Unset;
    bool doubleOptionEnabled = false;
    Platform::UIAnimator* giftPopUpAnim = nullptr;
    // The gift's entry in the save's pending list.
    int pendingId = 0;
    // Why the ledger credits it: a bought pack's is a purchase. Not saved: a
    // gift shown again after a restart is credited as a gift.
    LedgerReason creditReason = LedgerReason::GiftCollected;

    void Start() override;
    void Update() override;

    void CollectButtonAction();
    void Collect2XButtonAction();
    // The rewarded video for the double was watched: the amount doubles (it is
    // credited by Collect).
    void GiftFor2XVideoItem();
    Platform::Routine DelayGiftPopupButton();

  private:
    bool collected_ = false;
    bool waitingForVideo_ = false;
};

}  // namespace Vellicor
