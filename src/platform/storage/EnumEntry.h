#pragma once

#include <string_view>

namespace Platform {

// One named value of an enumeration. An enumeration that is read from or
// written to JSON offers its entries through a function found by argument-
// dependent lookup beside it:
//     std::span<const Platform::EnumEntry<E>> EnumEntries(E);
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

}  // namespace Platform
