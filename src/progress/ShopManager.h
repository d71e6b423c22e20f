#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "progress/PurchaseData.h"

namespace Vellicor {

// Holds the store's pack catalogue for the screens and the purchases.
class ShopManager : public Platform::Component {
  public:
    static inline ShopManager* instance = nullptr;

    // A scene value may set it; otherwise "Purchase Data" is loaded.
    std::shared_ptr<const PurchaseData> scriptablePurchaseData;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Vellicor
