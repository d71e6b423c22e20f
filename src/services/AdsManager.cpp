/*
 * Keeps one live instance of this ad component and takes the ad-loading canvas away on request.
 * Awake records the device model, and writes it to the error log, before the duplicate check, so a
 * copy about to be destroyed does both too. The four ad callbacks throw std::logic_error whatever
 * they are passed.
 */
#include "services/AdsManager.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

void AdsManager::Awake() {
    deviceName = Platform::Device::model();
    Platform::Log::Error(deviceName);
    if (instance != nullptr && instance != this) {
        Platform::Destroy(gameObject());
        return;
    }
    instance = this;
}

void AdsManager::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here and must leave the survivor's pointer
    // alone.
    if (instance == this)
        instance = nullptr;
}

void AdsManager::ShowRewardedAdWithCallback() {
    if (UIManager::instance != nullptr && UIManager::instance->adLoadingCanvas != nullptr)
        UIManager::instance->adLoadingCanvas->SetActive(false);
}

void AdsManager::OnAdsReady(const std::string&) {
    throw std::logic_error("AdsManager::OnAdsReady is not implemented");
}

void AdsManager::OnAdsDidError(const std::string&) {
    throw std::logic_error("AdsManager::OnAdsDidError is not implemented");
}

void AdsManager::OnAdsDidStart(const std::string&) {
    throw std::logic_error("AdsManager::OnAdsDidStart is not implemented");
}

void AdsManager::OnAdsDidFinish(const std::string&, int) {
    throw std::logic_error("AdsManager::OnAdsDidFinish is not implemented");
}

}  // namespace Vellicor
