#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Vellicor {

/*
 * The offer of a hoverboard during a run that has none left, opened as the
 * pause interface (its close button carries the paused state's resume). One
 * board for the saved coin price, credited and saved at once; three for a
 * rewarded video, credited at once and saved by the next save. Short of the
 * coins it hands over to the coin and gem popup, whose close brings it back.
 */
class HoverboardPopupUI : public Platform::Component {
  public:
    Platform::Button* closeButton = nullptr;
    Platform::Text* coinCount = nullptr;
    Platform::Text* gemCount = nullptr;
    Platform::Button* coinBuyButton = nullptr;
    Platform::Button* videoAdButton = nullptr;
    Platform::Text* hoverBoardCount = nullptr;            // boards owned
    Platform::Text* hoverBoardButtonValueText = nullptr;  // the coin price

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CoinBuyButtonPressed();
    void VideoAdButtonPressed();
    // The ad policy's answer to a watched video.
    void GiftHoverboardForRewardAds();
    void UpdateHoverBoardCount();
};

}  // namespace Vellicor
