/*
 * Converts the save record to JSON text and back. Read checks in a fixed order, UTF-8, then JSON,
 * then an object with at least one known field, and only after that fills the record and its
 * report.
 */
#include "progress/GameDataJson.h"

#include <algorithm>
#include <vector>

#include "platform/storage/JsonText.h"
#include "platform/storage/JsonWriter.h"
#include "platform/storage/Utf8.h"

namespace Vellicor {

namespace {

// The record's top-level field names, in order.
struct FieldNames {
    // The views point at the string literals in GameData::Fields, so they stay valid after the
    // collector is gone.
    std::vector<std::string_view> names;
    template <class T>
    void operator()(std::string_view name, const T&) {
        names.push_back(name);
    }
};

// One known top-level name is enough: an object with just "score" passes, while an empty object
// does not. The names are collected once, on the first call.
bool HasAnyRecordField(const Platform::Json& json) {
    static const std::vector<std::string_view> kNames = [] {
        FieldNames collector;
        const GameData empty;
        GameData::Fields(empty, collector);
        return collector.names;
    }();
    return std::any_of(kNames.begin(), kNames.end(),
                       [&](std::string_view name) { return json.contains(name); });
}

}  // namespace

std::string GameDataJson::Write(const GameData& data) {
    return Platform::JsonText::Write(Platform::JsonWriter::Write(data));
}

// On any status but Record, the returned data is a freshly constructed record and the report is
// empty.
GameDataJson::ReadResult GameDataJson::Read(std::string_view text) {
    ReadResult result;
    if (!Platform::Utf8::IsValid(text)) {
        result.status = Status::NotUtf8;
        return result;
    }
    const std::optional<Platform::Json> json = Platform::JsonText::Parse(text);
    if (!json) {
        result.status = Status::NotJson;
        return result;
    }
    // An object with none of our fields is some other document, not an old
    // save: reading it would pass construction values off as progress.
    if (!json->is_object() || !HasAnyRecordField(*json)) {
        result.status = Status::NotRecord;
        return result;
    }
    // Unusable or absent fields do not change the status; the caller must look at the report.
    result.report = Platform::JsonReader::Read(*json, result.data);
    result.status = Status::Record;
    return result;
}

const char* GameDataJson::Describe(Status status) {
    switch (status) {
        case Status::Record:
            return "a save record";
        case Status::NotUtf8:
            return "not UTF-8 text";
        case Status::NotJson:
            return "not JSON";
        case Status::NotRecord:
            return "JSON, but not a save record";
    }
    return "unknown";
}

}  // namespace Vellicor
