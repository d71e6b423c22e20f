/*
 * Keeps a single instance of a component whose two reward callbacks end in the same helper, which
 * deactivates the ad-loading canvas and grants nothing. The event and purchase hooks write
 * error-level log lines and return.
 */
#include "services/AmazonPlugins.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "ui/shell/UIManager.h"

namespace {

void HideAdLoadingCanvas() {
    using Vellicor::UIManager;
    // Either pointer may be null; there is then no canvas to hide and the callback does nothing.
    if (UIManager::instance != nullptr && UIManager::instance->adLoadingCanvas != nullptr)
        UIManager::instance->adLoadingCanvas->SetActive(false);
}

}  // namespace

void AmazonPlugins::Awake() {
    if (instance != nullptr && instance != this) {
        Platform::Destroy(gameObject());
        return;
    }
    instance = this;
}

void AmazonPlugins::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void AmazonPlugins::RewardCallBackClose() {
    HideAdLoadingCanvas();
}

void AmazonPlugins::RewardCallBackGift() {
    HideAdLoadingCanvas();
}

void AmazonPlugins::LogEvent(const std::string& eventName, const std::string& value) {
    Platform::Log::Error("AMAZON log event called. Event: ", eventName, " value: ", value);
}

void AmazonPlugins::DoAmazonIAP(const std::string&) {
    Platform::Log::Error("AMAZON IAP called");
    Platform::Log::Error("AMAZON IAP is not part of this edition");
}
