#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace Vellicor {

/*
 * Sends every analytics event of the game to the three back ends: the mobile
 * analytics service, the engine's service and the social network's app events.
 * The two outside back ends drop events until they are ready, and any event
 * sent before then starts their initialisation again; a failing back end never
 * stops the others nor reaches the caller.
 */
class AnalyticsManager : public Platform::Component {
  public:
    static inline AnalyticsManager* instance = nullptr;
    static inline std::atomic<bool> isInitializedAnalyticsSdk{false};
    static inline std::atomic<bool> isInitializedSocialSdk{false};

    void Awake() override;
    void OnDestroy() override;

    // May be called before the component exists.
    static void LogEvent(std::string_view name);
    static void LogEvent(const std::string& name, const std::string& parameterName, double value);
    static void LogEvent(const std::string& name, const std::string& parameterName, int value);

    static void InitializationAnalyticsSdk();
    static void InitializationSocialSdk();

  private:
    Platform::Routine InitializeAnalytics();
    // Runs on the main thread, at the start of the frame after the check.
    static void OnDependencyStatus(int status);
    static void ConfigureAnalyticsSdk();
    static void InitCallback();
};

}  // namespace Vellicor
