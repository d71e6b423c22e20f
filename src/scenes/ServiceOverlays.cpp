#include "scenes/ServiceOverlays.h"

#include "platform/core/GameObject.h"
#include "platform/ui/AdOverlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PurchaseConfirmPanel.h"
#include "platform/ui/UIFactory.h"
#include "scenes/GameInterface.h"
#include "ui/shell/SelectedUIControlller.h"

namespace Vellicor::Scenes {

void BuildServiceOverlays(Platform::World& world) {
    const float match = SelectedUIControlller::AmazonTvChecker() ? 1.0f : 0.5f;
    Platform::UIFactory::CreateCanvas(world, "Ad Canvas", 25000, kReferenceResolution, match)
        ->gameObject()
        ->AddComponent<Platform::AdOverlay>();
    Platform::UIFactory::CreateCanvas(world, "Store Canvas", 26000, kReferenceResolution, match)
        ->gameObject()
        ->AddComponent<Platform::PurchaseConfirmPanel>();
}

}  // namespace Vellicor::Scenes
