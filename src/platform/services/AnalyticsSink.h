#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

// One event as an analytics back end received it.
struct AnalyticsRecord {
    std::string backend;  // "mobile", "engine" or "social"
    std::string name;
    std::string parameterName;  // empty: no parameter
    double parameterValue = 0.0;
    std::optional<double> valueToSum;
};

// Where the local stand-ins of the analytics back ends put what they receive.
class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    virtual void Write(const AnalyticsRecord& record) = 0;

    // The sink the stand-ins write to; none drops every record.
    static AnalyticsSink* current() { return current_; }
    static void SetCurrent(AnalyticsSink* sink) { current_ = sink; }

  private:
    static inline AnalyticsSink* current_ = nullptr;
};

// Keeps records in memory, for tests; can be told to fail like a broken back end.
class AnalyticsRecorder : public AnalyticsSink {
  public:
    std::vector<AnalyticsRecord> records;
    std::string failingBackend;  // writes for this back end throw

    void Write(const AnalyticsRecord& record) override {
        if (record.backend == failingBackend)
            throw std::runtime_error("back end failed");
        records.push_back(record);
    }
    std::vector<std::string> Names(const std::string& backend) const {
        std::vector<std::string> out;
        for (const auto& r : records) {
            if (r.backend == backend)
                out.push_back(r.name);
        }
        return out;
    }
};

// Appends one JSON line per record to "analytics-<back end>.jsonl" in a folder
// (created owner read/write only, like the save).
class JsonLinesAnalyticsSink : public AnalyticsSink {
  public:
    explicit JsonLinesAnalyticsSink(std::filesystem::path folder) : folder_(std::move(folder)) {}
    void Write(const AnalyticsRecord& record) override;
    std::filesystem::path PathOf(const std::string& backend) const {
        return folder_ / ("analytics-" + backend + ".jsonl");
    }

  private:
    std::filesystem::path folder_;
};

}  // namespace Platform
