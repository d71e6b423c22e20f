#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// The first key of the object pool; also decides which plan list an object joins.
enum class ObjectType : int {
    Unset = -1,
    Decoration = 10,
    Obstacle = 20,
    DynamicObstacle = 25,
    Coin = 30,
    PowerUp = 40,
    Letter = 50,
    Segment = 60,
    Chunk = 70,
};

inline std::span<const Platform::EnumEntry<ObjectType>> EnumEntries(ObjectType) {
    static constexpr std::array<Platform::EnumEntry<ObjectType>, 9> kEntries{{
        {ObjectType::Unset, "Unset"},
        {ObjectType::Decoration, "Decoration"},
        {ObjectType::Obstacle, "Obstacle"},
        {ObjectType::DynamicObstacle, "DynamicObstacle"},
        {ObjectType::Coin, "Coin"},
        {ObjectType::PowerUp, "PowerUp"},
        {ObjectType::Letter, "Letter"},
        {ObjectType::Segment, "Segment"},
        {ObjectType::Chunk, "Chunk"},
    }};
    return kEntries;
}

// What a name of it stands for in messages about content.
constexpr std::string_view EnumKind(ObjectType) {
    return "an ObjectType";
}

}  // namespace Vellicor
