#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Platform {

// Names of enumeration values. An enumeration takes part by offering, beside
// it, `std::span<const Platform::EnumEntry<E>> EnumEntries(E)` (found by
// argument-dependent lookup).
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    EnumEntries(e);
};

// The name of a value; empty when the value has none.
template <NamedEnum E>
std::string_view NameOf(E value) {
    for (const auto& entry : EnumEntries(E{})) {
        if (entry.value == value)
            return entry.name;
    }
    return {};
}

// The value of an exact, case-sensitive name.
template <NamedEnum E>
std::optional<E> ValueOf(std::string_view name) {
    for (const auto& entry : EnumEntries(E{})) {
        if (entry.name == name)
            return entry.value;
    }
    return std::nullopt;
}

}  // namespace Platform
