#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Vellicor {

/*
 * What the two in-run boost offers (HoverboardPopupUI, ToiletpaperPopupUI)
 * share: the close button, which carries the paused state's resume; the
 * wallet, shown as the offer opens and after a purchase; and the two offers,
 * one item for coins and three for a rewarded video, each a click listener
 * added at the start step. Closing it refreshes the menu header.
 */
class BoostOfferUI : public Platform::Component {
  public:
    Platform::Button* closeButton = nullptr;
    Platform::Text* coinCount = nullptr;
    Platform::Text* gemCount = nullptr;
    Platform::Button* coinBuyButton = nullptr;
    Platform::Button* videoAdButton = nullptr;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    virtual void CoinBuyButtonPressed() = 0;
    virtual void VideoAdButtonPressed() = 0;

  protected:
    // The item's count and its coin price.
    virtual void UpdateCount() = 0;
    // The coins and gems owned.
    void ShowWallet();
};

}  // namespace Vellicor
