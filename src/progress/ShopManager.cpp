/*
 * Registers the first awakened component as the shared instance and loads the purchase catalogue
 * unless one is already set.
 */
#include "progress/ShopManager.h"

#include "platform/assets/Resources.h"

namespace Vellicor {

void ShopManager::Awake() {
    if (instance == nullptr)
        instance = this;
    if (!scriptablePurchaseData)
        scriptablePurchaseData = Platform::Resources::Load<PurchaseData>(PurchaseData::kPath);
}

void ShopManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

}  // namespace Vellicor
