/*
 * Creates a separate canvas for each overlay in the given world and attaches the overlay's
 * component to it.
 */
#include "scenes/ServiceOverlays.h"

#include "platform/core/GameObject.h"
#include "platform/ui/AdOverlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PurchaseConfirmPanel.h"
#include "platform/ui/UIFactory.h"
#include "scenes/GameInterface.h"

namespace Vellicor::Scenes {

void BuildServiceOverlays(Platform::World& world) {
    FittedCanvas(world, "Ad Canvas", 25000)->gameObject()->AddComponent<Platform::AdOverlay>();
    // 26000 against the ads' 25000 keeps the purchase panel above a showing ad.
    FittedCanvas(world, "Store Canvas", 26000)
        ->gameObject()
        ->AddComponent<Platform::PurchaseConfirmPanel>();
}

}  // namespace Vellicor::Scenes
