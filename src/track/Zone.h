#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// The part of a level a chunk or segment belongs to.
enum class Zone : int {
    Unset = -1,
    Start = 0,
    PrimaryStart = 10,
    Primary = 11,
    PrimaryEnd = 12,
    AscendingTransition = 20,
    DescendingTransition = 21,
    End = 30,
};

inline std::span<const Platform::EnumEntry<Zone>> EnumEntries(Zone) {
    static constexpr std::array<Platform::EnumEntry<Zone>, 8> kEntries{{
        {Zone::Unset, "Unset"},
        {Zone::Start, "Start"},
        {Zone::PrimaryStart, "PrimaryStart"},
        {Zone::Primary, "Primary"},
        {Zone::PrimaryEnd, "PrimaryEnd"},
        {Zone::AscendingTransition, "AscendingTransition"},
        {Zone::DescendingTransition, "DescendingTransition"},
        {Zone::End, "End"},
    }};
    return kEntries;
}

// What a name of it stands for in messages about content.
constexpr std::string_view EnumKind(Zone) {
    return "a Zone";
}

}  // namespace Vellicor
