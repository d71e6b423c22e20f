#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/DateTime.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/JsonText.h"

namespace Platform {

// Writes a record as a JSON object whose members are its fields in declared
// order. Encodings: texts are strings or null when unset; an enumeration is its
// number as an unsigned 64-bit integer (so -1 is 18446744073709551615); a time
// is DateTime::ToBinary (ticks with the kind in the top bits); a list is an
// array; a map is an array of {"$k": key, "$v": value} entries; references to
// live objects (pointers) cannot be kept in text and are written as null.
class JsonWriter {
  public:
    template <class R>
    static Json Write(const R& record) {
        JsonWriter writer;
        R::Fields(record, writer);
        return std::move(writer.object_);
    }

    template <class T>
    void operator()(std::string_view name, const T& field) {
        object_.emplace(std::string(name), Value(field));
    }

    template <class T>
    static Json Value(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value;
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            return static_cast<double>(value);
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return value ? Json(*value) : Json(nullptr);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return value.ToBinary();
        } else if constexpr (std::is_enum_v<T>) {
            const auto number = static_cast<std::int64_t>(value);
            return static_cast<std::uint64_t>(number);
        } else if constexpr (std::is_pointer_v<T>) {
            return nullptr;
        } else if constexpr (IsJsonList<T>::value) {
            Json list = Json::array();
            for (const auto& element : value)
                list.push_back(Value(element));
            return list;
        } else if constexpr (IsJsonMap<T>::value) {
            Json list = Json::array();
            for (const auto& [key, mapped] : value) {
                Json entry = Json::object();
                entry.emplace("$k", Value(key));
                entry.emplace("$v", Value(mapped));
                list.push_back(std::move(entry));
            }
            return list;
        } else {
            static_assert(JsonRecord<T, JsonWriter>, "no JSON form for this field type");
            return Write(value);
        }
    }

  private:
    JsonWriter() : object_(Json::object()) {}
    Json object_;
};

}  // namespace Platform
