#include "platform/services/AnalyticsServices.h"

#include "platform/core/MainThreadQueue.h"
#include "platform/services/AnalyticsSink.h"

namespace Platform {

namespace {

void Send(AnalyticsRecord record) {
    if (AnalyticsSink* sink = AnalyticsSink::current())
        sink->Write(record);
}

}  // namespace

void MobileAnalyticsService::CheckAndFixDependenciesAsync(
    const std::function<void(int)>& continuation) {
    ++dependencyChecks_;
    const int status = dependencyStatus_;
    MainThreadQueue::Post([continuation, status] {
        if (continuation)
            continuation(status);
    });
}

void MobileAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    userProperties_[name] = value;
}

std::string MobileAnalyticsService::UserProperty(const std::string& name) {
    const auto it = userProperties_.find(name);
    return it == userProperties_.end() ? std::string() : it->second;
}

void MobileAnalyticsService::LogEvent(const std::string& name) {
    Send({"mobile", name, {}, 0.0, {}});
}

void MobileAnalyticsService::LogEvent(const std::string& name, const std::string& parameter,
                                      double value) {
    Send({"mobile", name, parameter, value, {}});
}

void MobileAnalyticsService::Reset() {
    dependencyStatus_ = 0;
    dependencyChecks_ = 0;
    collectionEnabled_ = false;
    userId_.clear();
    userProperties_.clear();
}

void EngineAnalyticsService::CustomEvent(const std::string& name) {
    Send({"engine", name, {}, 0.0, {}});
}

void EngineAnalyticsService::CustomEvent(const std::string& name,
                                         const std::map<std::string, double>& parameters) {
    if (parameters.empty()) {
        CustomEvent(name);
        return;
    }
    const auto& [key, value] = *parameters.begin();
    Send({"engine", name, key, value, {}});
}

void SocialAppEvents::Init(const std::function<void()>& onInitialized) {
    MainThreadQueue::Post([onInitialized] {
        if (initializable_)
            initialized_ = true;
        if (onInitialized)
            onInitialized();
    });
}

void SocialAppEvents::LogAppEvent(const std::string& name, std::optional<float> valueToSum) {
    AnalyticsRecord r{"social", name, {}, 0.0, {}};
    if (valueToSum)
        r.valueToSum = *valueToSum;
    Send(std::move(r));
}

void SocialAppEvents::Reset() {
    initialized_ = false;
    initializable_ = true;
    activations_ = 0;
}

}  // namespace Platform
