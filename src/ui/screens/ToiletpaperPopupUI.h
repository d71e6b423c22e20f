#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Vellicor {

/*
 * The offer of a toilet-paper roll during a run that has none left, the twin
 * of the hoverboard's offer (HoverboardPopupUI): one roll for the saved coin
 * price, three for a rewarded video, the coin and gem popup when the coins
 * fall short.
 */
class ToiletpaperPopupUI : public Platform::Component {
  public:
    Platform::Button* closeButton = nullptr;
    Platform::Text* coinCount = nullptr;
    Platform::Text* gemCount = nullptr;
    Platform::Button* coinBuyButton = nullptr;
    Platform::Button* videoAdButton = nullptr;
    Platform::Text* toiletPaperCount = nullptr;            // rolls owned
    Platform::Text* toiletPaperButtonValueText = nullptr;  // the coin price

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CoinBuyButtonPressed();
    void VideoAdButtonPressed();
    // The ad policy's answer to a watched video.
    void GiftToiletPaperForRewardAds();
    void UpdateToiletPaperCount();
};

}  // namespace Vellicor
