#pragma once

#include "ui/screens/BoostOfferUI.h"

namespace Vellicor {

/*
 * The offer of a hoverboard during a run that has none left, opened as the
 * pause interface (its close button carries the paused state's resume). One
 * board for the saved coin price, credited and saved at once; three for a
 * rewarded video, credited at once and saved by the next save. Short of the
 * coins it hands over to the coin and gem popup, whose close brings it back.
 */
class HoverboardPopupUI : public BoostOfferUI {
  public:
    Platform::Text* hoverBoardCount = nullptr;            // boards owned
    Platform::Text* hoverBoardButtonValueText = nullptr;  // the coin price

    void Awake() override;
    void OnDestroy() override;

    void CoinBuyButtonPressed() override;
    void VideoAdButtonPressed() override;
    // The ad policy's answer to a watched video.
    void GiftHoverboardForRewardAds();
    void UpdateHoverBoardCount();

  protected:
    void UpdateCount() override { UpdateHoverBoardCount(); }
};

}  // namespace Vellicor
