/*
 * Defines the level settings and the table that pairs each value with its name.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// The setting of a level; the names reach analytics events.
enum class Environment : int {
    // Zero is General, so a value-initialised Environment is not Unset.
    Unset = -1,
    General = 0,
    Tutorial = 10,
    Brimwold = 20,
    Garage = 30,
    Warehouse = 40,
    Cafeteria = 50,
};

// The argument only selects the overload; the static table keeps the span valid after the return.
inline std::span<const Platform::EnumEntry<Environment>> EnumEntries(Environment) {
    static constexpr std::array<Platform::EnumEntry<Environment>, 7> kEntries{{
        {Environment::Unset, "Unset"},
        {Environment::General, "General"},
        {Environment::Tutorial, "Tutorial"},
        {Environment::Brimwold, "Brimwold"},
        {Environment::Garage, "Garage"},
        {Environment::Warehouse, "Warehouse"},
        {Environment::Cafeteria, "Cafeteria"},
    }};
    return kEntries;
}

}  // namespace Vellicor
