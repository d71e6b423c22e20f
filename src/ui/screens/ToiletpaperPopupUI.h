#pragma once

#include "ui/screens/BoostOfferUI.h"

namespace Vellicor {

/*
 * The offer of a toilet-paper roll during a run that has none left, the twin
 * of the hoverboard's offer (HoverboardPopupUI): one roll for the saved coin
 * price, three for a rewarded video, the coin and gem popup when the coins
 * fall short.
 */
class ToiletpaperPopupUI : public BoostOfferUI {
  public:
    Platform::Text* toiletPaperCount = nullptr;            // rolls owned
    Platform::Text* toiletPaperButtonValueText = nullptr;  // the coin price

    void Awake() override;
    void OnDestroy() override;

    void CoinBuyButtonPressed() override;
    void VideoAdButtonPressed() override;
    // The ad policy's answer to a watched video.
    void GiftToiletPaperForRewardAds();
    void UpdateToiletPaperCount();

  protected:
    void UpdateCount() override { UpdateToiletPaperCount(); }
};

}  // namespace Vellicor
