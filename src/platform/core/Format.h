#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/EnumNames.h"

namespace Platform {

// Texts of values as the game shows and logs them: floats in their shortest
// exact form, bools as "True" / "False", enumerations by name when they have
// one (see EnumNames.h), else by number.
std::string ToText(std::string_view s);
std::string ToText(const std::string& s);
std::string ToText(const char* s);
std::string ToText(bool b);
std::string ToText(char c);
std::string ToText(float f);
std::string ToText(double d);

template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string ToText(T value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <class E>
requires std::is_enum_v<E> std::string ToText(E value) {
    if constexpr (NamedEnum<E>) {
        const std::string_view name = NameOf(value);
        if (!name.empty())
            return std::string(name);
    }
    return ToText(static_cast<std::underlying_type_t<E>>(value));
}

namespace Detail {
std::string FormatIndexed(std::string_view pattern, const std::string* args, std::size_t count);
}

// Fills "{0}", "{1}"... with the arguments' texts; "{{" and "}}" are braces.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return Detail::FormatIndexed(pattern, nullptr, 0);
    } else {
        const std::string texts[] = {ToText(args)...};
        return Detail::FormatIndexed(pattern, texts, sizeof...(Args));
    }
}

}  // namespace Platform
