#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/JsonText.h"

namespace Platform {

// What reading one document found wrong. Paths name the field from the
// document's root ("resource.totalCoins", "days[2].currentReward").
struct JsonReadReport {
    struct Problem {
        std::string field;
        std::string expected;
        std::string found;  // the kind of JSON value found, never the value itself
    };
    std::vector<Problem> problems;     // present but unusable
    std::vector<std::string> missing;  // absent
    bool complete() const { return problems.empty() && missing.empty(); }
    // "field: expected ..., found ..." for one problem.
    static std::string Describe(const Problem& problem);
};

// Reads the JSON form that JsonWriter writes into a record, field by field:
// the save record's lenient reader. A field that is absent or unusable keeps
// the value the record already holds and is noted in the report, so a save
// keeps what it can; unknown members are ignored, so an older or newer save
// still loads. Enumerations are accepted as their number (signed, or unsigned
// two's complement) or as their name, and only when they name a declared
// value. Authored content has its own strict reader (assets/ContentReader).
class JsonReader {
  public:
    template <class R>
    static JsonReadReport Read(const Json& json, R& record) {
        JsonReadReport report;
        JsonReader reader(json, "", report);
        reader.ReadValue(json, record, "");
        return report;
    }

    template <class T>
    void operator()(std::string_view name, T& field) {
        const std::string path = Join(path_, name);
        const auto member = object_.find(name);
        if (member == object_.end()) {
            report_.missing.push_back(path);
            return;
        }
        ReadValue(member.value(), field, path);
    }

  private:
    JsonReader(const Json& object, std::string path, JsonReadReport& report)
        : object_(object), path_(std::move(path)), report_(report) {}

    // Reads `json` into `out`; false (with `out` untouched and the problem
    // noted) when the value as a whole is unusable.
    template <class T>
    bool ReadValue(const Json& json, T& out, const std::string& path) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean())
                return Fail(path, "a boolean", json);
            out = json.get<bool>();
            return true;
        } else if constexpr (std::is_same_v<T, int>) {
            const std::optional<std::int64_t> number = Integer(json);
            if (!number || *number < INT32_MIN || *number > INT32_MAX) {
                return Fail(path, "a 32-bit integer", json);
            }
            out = static_cast<int>(*number);
            return true;
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            const std::optional<double> number = Number(json);
            if (!number)
                return Fail(path, "a number", json);
            out = static_cast<T>(*number);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string())
                return Fail(path, "a text", json);
            out = json.get<std::string>();
            return true;
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (json.is_null()) {
                out.reset();
                return true;
            }
            if (!json.is_string())
                return Fail(path, "a text or null", json);
            out = json.get<std::string>();
            return true;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            const std::optional<std::int64_t> binary = Bits64(json);
            if (!binary)
                return Fail(path, "a time (64-bit integer)", json);
            out = DateTime::FromBinary(*binary);
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(JsonEnum<T>, "declare EnumEntries(E) beside the enumeration");
            return ReadEnum(json, out, path);
        } else if constexpr (std::is_pointer_v<T>) {
            // References to live objects are never kept in text.
            if (!json.is_null())
                return Fail(path, "null", json);
            return true;
        } else if constexpr (IsJsonList<T>::value) {
            return ReadList(json, out, path);
        } else if constexpr (IsJsonMap<T>::value) {
            // Maps of this format only ever hold references, which text cannot
            // restore; the entries are checked for shape and dropped.
            if (!json.is_array())
                return Fail(path, "a list of map entries", json);
            return true;
        } else {
            static_assert(JsonRecord<T, JsonReader>, "no JSON form for this field type");
            if (!json.is_object())
                return Fail(path, "an object", json);
            JsonReader child(json, path, report_);
            T::Fields(out, child);
            return true;
        }
    }

    template <class L>
    bool ReadList(const Json& json, L& out, const std::string& path) {
        if (!json.is_array())
            return Fail(path, "a list", json);
        L list;
        list.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            // A bad element takes its type's plain value so that positions hold.
            typename L::value_type element{};
            ReadValue(json[i], element, path + "[" + std::to_string(i) + "]");
            list.push_back(std::move(element));
        }
        out = std::move(list);
        return true;
    }

    template <class E>
    bool ReadEnum(const Json& json, E& out, const std::string& path) {
        const auto entries = EnumEntries(E{});
        const std::optional<std::int64_t> number = Bits64(json);
        for (const auto& entry : entries) {
            const bool matches =
                number ? static_cast<std::int64_t>(entry.value) == *number
                       : json.is_string() && json.get_ref<const std::string&>() == entry.name;
            if (matches) {
                out = entry.value;
                return true;
            }
        }
        std::string expected = "one of";
        for (const auto& entry : entries) {
            expected += ' ';
            expected += entry.name;
        }
        return Fail(path, expected, json);
    }

    static std::string Join(const std::string& path, std::string_view name);
    // An integer held exactly (not a number with a fraction).
    static std::optional<std::int64_t> Integer(const Json& json);
    // An integer as 64 bits: unsigned values above the signed range wrap, as the writer makes them.
    static std::optional<std::int64_t> Bits64(const Json& json);
    static std::optional<double> Number(const Json& json);
    bool Fail(const std::string& path, std::string expected, const Json& found);

    const Json& object_;
    std::string path_;
    JsonReadReport& report_;
};

}  // namespace Platform
