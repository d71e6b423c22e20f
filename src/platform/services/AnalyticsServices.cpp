/*
 * Turns event calls into records for the current AnalyticsSink, and drops them when no sink is
 * set. Events without a parameter share one reused record, while those with a parameter build a
 * fresh one. The dependency check and the social start-up answer through MainThreadQueue, so their
 * callers continue in the callback. Settings and user properties stay in static members and are
 * not copied into the records.
 */
#include "platform/services/AnalyticsServices.h"

#include "platform/core/MainThreadQueue.h"
#include "platform/services/AnalyticsSink.h"

namespace Platform {

namespace {

void Send(AnalyticsRecord record) {
    if (AnalyticsSink* sink = AnalyticsSink::current())
        sink->Write(record);
}

// An event without a parameter, written through one record kept with room for
// its names, so that an event of the run allocates nothing.
void Send(std::string_view backend, std::string_view name, std::optional<double> valueToSum) {
    AnalyticsSink* sink = AnalyticsSink::current();
    if (sink == nullptr)
        return;
    // The record outlives the call and the next event overwrites it, so a sink that keeps records
    // has to copy them, as AnalyticsRecorder does.
    static AnalyticsRecord record = [] {
        AnalyticsRecord r;
        r.backend.reserve(16);
        r.name.reserve(64);
        return r;
    }();
    // Each field is set again because the record still holds the previous event. Without this, the
    // value of a social event would show up in the mobile event after it.
    record.backend.assign(backend);
    record.name.assign(name);
    record.parameterName.clear();
    record.parameterValue = 0.0;
    record.valueToSum = valueToSum;
    sink->Write(record);
}

}  // namespace

void MobileAnalyticsService::CheckAndFixDependenciesAsync(
    const std::function<void(int)>& continuation) {
    ++dependencyChecks_;
    // The status is copied now, so a later SetDependencyStatus or Reset does not change an answer
    // already on its way.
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

void MobileAnalyticsService::LogEvent(std::string_view name) {
    Send("mobile", name, std::nullopt);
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

void EngineAnalyticsService::CustomEvent(std::string_view name) {
    Send("engine", name, std::nullopt);
}

void EngineAnalyticsService::CustomEvent(const std::string& name,
                                         const std::map<std::string, double>& parameters) {
    // This has to come before begin() is read below, which an empty map does not allow.
    if (parameters.empty()) {
        CustomEvent(name);
        return;
    }
    // A record has room for one parameter, so the first key in map order is sent: {b: 2, a: 1}
    // sends a = 1.
    const auto& [key, value] = *parameters.begin();
    Send({"engine", name, key, value, {}});
}

void SocialAppEvents::Init(const std::function<void()>& onInitialized) {
    MainThreadQueue::Post([onInitialized] {
        // The permission is read when the task runs, not when Init is called. The callback runs
        // either way, so it has to ask IsInitialized().
        if (initializable_)
            initialized_ = true;
        if (onInitialized)
            onInitialized();
    });
}

void SocialAppEvents::LogAppEvent(std::string_view name, std::optional<float> valueToSum) {
    Send("social", name,
         valueToSum ? std::optional<double>(*valueToSum) : std::optional<double>());
}

void SocialAppEvents::Reset() {
    initialized_ = false;
    initializable_ = true;
    activations_ = 0;
}

}  // namespace Platform
