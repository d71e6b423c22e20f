#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Local stand-ins for the three analytics back ends the game reports to. Each
// writes what it receives to the current AnalyticsSink.

// A mobile analytics service with a dependency check before it may be used.
class MobileAnalyticsService {
  public:
    // Reports the dependency status (0 = available) to the continuation, at the
    // start of the next frame (the check is asynchronous).
    static void CheckAndFixDependenciesAsync(const std::function<void(int status)>& continuation);
    static void SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetUserId(const std::string& id) { userId_ = id; }
    static void LogEvent(std::string_view name);
    static void LogEvent(const std::string& name, const std::string& parameter, double value);

    static bool collectionEnabled() { return collectionEnabled_; }
    static const std::string& userId() { return userId_; }
    static std::string UserProperty(const std::string& name);
    // Test controls.
    static void SetDependencyStatus(int status) { dependencyStatus_ = status; }
    static int dependencyChecks() { return dependencyChecks_; }
    static void Reset();

  private:
    static inline int dependencyStatus_ = 0;
    static inline int dependencyChecks_ = 0;
    static inline bool collectionEnabled_ = false;
    static inline std::string userId_;
    static inline std::map<std::string, std::string> userProperties_;
};

// The engine's own analytics: custom events, always accepted.
class EngineAnalyticsService {
  public:
    static void CustomEvent(std::string_view name);
    static void CustomEvent(const std::string& name,
                            const std::map<std::string, double>& parameters);
};

// A social network's app events, usable once initialised.
class SocialAppEvents {
  public:
    static bool IsInitialized() { return initialized_; }
    // Completes at the start of the next frame; initialised when allowed.
    static void Init(const std::function<void()>& onInitialized);
    static void ActivateApp() { ++activations_; }
    static void LogAppEvent(std::string_view name, std::optional<float> valueToSum);

    // Test controls.
    static void SetInitializable(bool can) { initializable_ = can; }
    static int activations() { return activations_; }
    static void Reset();

  private:
    static inline bool initialized_ = false;
    static inline bool initializable_ = true;
    static inline int activations_ = 0;
};

}  // namespace Platform
