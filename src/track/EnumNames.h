#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// Names of the values of an enumeration that offers EnumEntries(E) beside it.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    EnumEntries(e);
};

// The name of a value; empty when the value is not one of the enumeration's.
template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries(E{})) {
        if (entry.value == value)
            return entry.name;
    }
    return {};
}

// The name, or the number for a value without one (as log lines want it).
template <NamedEnum E>
std::string EnumToString(E value) {
    const std::string_view name = EnumName(value);
    if (!name.empty())
        return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The value of an exact, case-sensitive name.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumEntries(E{})) {
        if (entry.name == name)
            return entry.value;
    }
    return std::nullopt;
}

}  // namespace Vellicor
