/*
 * Fans events out to analytics back ends, each call in its own try block so that an exception from
 * one leaves the next to run. Two static atomic flags, set in the initialisation callbacks, decide
 * whether an outside back end receives the event or is asked to initialise instead. The engine's
 * service has no such flag and is called every time.
 */
#include "services/AnalyticsManager.h"

#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/Device.h"

namespace Vellicor {

using Platform::EngineAnalyticsService;
using Platform::MobileAnalyticsService;
using Platform::SocialAppEvents;

void AnalyticsManager::Awake() {
    if (instance != nullptr && instance != this) {
        Platform::Destroy(gameObject());
        return;
    }
    instance = this;
    // A duplicate has returned by now, so only the surviving instance starts the initialisation.
    StartCoroutine(InitializeAnalytics());
}

void AnalyticsManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

Platform::Routine AnalyticsManager::InitializeAnalytics() {
    InitializationAnalyticsSdk();
    InitializationSocialSdk();
    co_await Platform::NextFrame();
}

void AnalyticsManager::LogEvent(std::string_view name) {
    try {
        if (isInitializedAnalyticsSdk) {
            MobileAnalyticsService::LogEvent(name);
        } else {
            // An event that arrives too early is spent on this request; it is not queued for
            // sending later.
            InitializationAnalyticsSdk();
        }
    } catch (...) {
    }
    try {
        EngineAnalyticsService::CustomEvent(name);
    } catch (...) {
    }
    try {
        if (isInitializedSocialSdk) {
            SocialAppEvents::LogAppEvent(name, 1.0f);
        } else {
            InitializationSocialSdk();
        }
    } catch (...) {
    }
}

// Events with a parameter go to the mobile service and the engine's service, not to the social
// one.
void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                double value) {
    try {
        if (isInitializedAnalyticsSdk) {
            MobileAnalyticsService::LogEvent(name, parameterName, value);
        } else {
            InitializationAnalyticsSdk();
        }
    } catch (...) {
    }
    try {
        EngineAnalyticsService::CustomEvent(name,
                                            std::map<std::string, double>{{parameterName, value}});
    } catch (...) {
    }
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                int value) {
    // The cast selects the double overload; without it the call would resolve to this same
    // function and recurse without end.
    LogEvent(name, parameterName, static_cast<double>(value));
}

// Every check started gets the same continuation, and each one that finds the
// service available configures it (and reports the start of the game) again.
void AnalyticsManager::InitializationAnalyticsSdk() {
    MobileAnalyticsService::CheckAndFixDependenciesAsync(&AnalyticsManager::OnDependencyStatus);
}

void AnalyticsManager::OnDependencyStatus(int status) {
    // Zero is the one status taken as available. Any other is logged and leaves the flag as it
    // was.
    if (status == 0) {
        ConfigureAnalyticsSdk();
    } else {
        Platform::Log::Error("Could not resolve all analytics dependencies: ", status);
    }
}

void AnalyticsManager::ConfigureAnalyticsSdk() {
    MobileAnalyticsService::SetAnalyticsCollectionEnabled(true);
    MobileAnalyticsService::SetUserProperty("sign_up_method", "Google");
    // A random identifier of this installation, not of the machine.
    MobileAnalyticsService::SetUserId(Platform::Device::uniqueIdentifier());
    // Set before the event below, because LogEvent reads it: with the flag still false,
    // Game_Started would start another check instead of being sent.
    isInitializedAnalyticsSdk = true;
    LogEvent("Game_Started");
}

void AnalyticsManager::InitializationSocialSdk() {
    if (SocialAppEvents::IsInitialized()) {
        SocialAppEvents::ActivateApp();
        return;
    }
    SocialAppEvents::Init(&AnalyticsManager::InitCallback);
}

void AnalyticsManager::InitCallback() {
    if (SocialAppEvents::IsInitialized()) {
        SocialAppEvents::ActivateApp();
        isInitializedSocialSdk = true;
    } else {
        Platform::Log::Info("Failed to Initialize the social SDK");
    }
}

}  // namespace Vellicor
