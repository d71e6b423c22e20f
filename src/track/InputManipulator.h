/*
 * Defines the moves an input set can list and, through EnumEntries, a table pairing each value
 * with its name. The unnamed parameter only selects the overload by type; the table is static, so
 * the returned span stays valid.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// The moves an input set lists.
enum class InputManipulator : int {
    Unset = -1,
    Reset = 0,
    LaneSwitch = 1,
    Jump = 2,
    Slide = 3,
    Turn = 4,
};

inline std::span<const Platform::EnumEntry<InputManipulator>> EnumEntries(InputManipulator) {
    static constexpr std::array<Platform::EnumEntry<InputManipulator>, 6> kEntries{{
        {InputManipulator::Unset, "Unset"},
        {InputManipulator::Reset, "Reset"},
        {InputManipulator::LaneSwitch, "LaneSwitch"},
        {InputManipulator::Jump, "Jump"},
        {InputManipulator::Slide, "Slide"},
        {InputManipulator::Turn, "Turn"},
    }};
    return kEntries;
}

}  // namespace Vellicor
