/*
 * Lists the older zones with fixed numbers and pairs each with its text in a static table. As
 * saved data carries these values, existing numbers and texts should stay as they are.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// The older zone enumeration; kept because saved level data carries one.
enum class Zones : int {
    Unset = -1,
    Tutorial = 0,
    Executive = 10,
    ExecutiveToGarage = 11,
    ExecutiveStartingChunk = 12,
    ExecutiveEnding = 13,
    Garage = 20,
    GarageToExecutive = 21,
    GarageStartingChunk = 22,
    GarageEnding = 23,
    Warehouse = 30,
    // The offsets within a group are not uniform: the starting chunk is 22 for Garage (20 + 2) but
    // 31 here (30 + 1), so a value cannot be worked out from its group's base.
    WarehouseStartingChunk = 31,
    WarehouseEndingChunk = 32,
};

inline std::span<const Platform::EnumEntry<Zones>> EnumEntries(Zones) {
    // Size and rows change together: a fourteenth row does not compile until the size is raised.
    static constexpr std::array<Platform::EnumEntry<Zones>, 13> kEntries{{
        {Zones::Unset, "Unset"},
        {Zones::Tutorial, "Tutorial"},
        {Zones::Executive, "Executive"},
        {Zones::ExecutiveToGarage, "ExecutiveToGarage"},
        {Zones::ExecutiveStartingChunk, "ExecutiveStartingChunk"},
        {Zones::ExecutiveEnding, "ExecutiveEnding"},
        {Zones::Garage, "Garage"},
        {Zones::GarageToExecutive, "GarageToExecutive"},
        {Zones::GarageStartingChunk, "GarageStartingChunk"},
        {Zones::GarageEnding, "GarageEnding"},
        {Zones::Warehouse, "Warehouse"},
        {Zones::WarehouseStartingChunk, "WarehouseStartingChunk"},
        {Zones::WarehouseEndingChunk, "WarehouseEndingChunk"},
    }};
    return kEntries;
}

}  // namespace Vellicor
