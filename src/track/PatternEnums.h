/*
 * Gives each pattern enumeration a table that pairs its values with their spelled names, so that
 * generic code can go from one to the other. The table is found by overloading: a caller passes a
 * value of the enumeration to EnumEntries, and its type alone picks the table. The four category
 * enumerations also have an EnumKind overload, which supplies wording for content messages. An
 * enumerator and its table row have to be added together.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// Enumerations of the pattern layouts and of the segments' pattern slots.

enum class PatternMode : int {
    // Zero is no enumerator here or in the enumerations below, so a value-initialised variable is
    // not Unset; a field has to be set to Unset explicitly.
    Unset = -1,
    Specific = 10,
    Unspecific = 20,
};

inline std::span<const Platform::EnumEntry<PatternMode>> EnumEntries(PatternMode) {
    // Static storage keeps the array alive after the return, which the span needs because it only
    // points at the entries. The array size counts Unset too, and a row added without raising it
    // does not compile.
    static constexpr std::array<Platform::EnumEntry<PatternMode>, 3> kEntries{{
        {PatternMode::Unset, "Unset"},
        {PatternMode::Specific, "Specific"},
        {PatternMode::Unspecific, "Unspecific"},
    }};
    return kEntries;
}

enum class PatternSource : int {
    Unset = -1,
    Segment = 10,
    Pattern = 20,
};

inline std::span<const Platform::EnumEntry<PatternSource>> EnumEntries(PatternSource) {
    static constexpr std::array<Platform::EnumEntry<PatternSource>, 3> kEntries{{
        {PatternSource::Unset, "Unset"},
        {PatternSource::Segment, "Segment"},
        {PatternSource::Pattern, "Pattern"},
    }};
    return kEntries;
}

enum class GeneralPatternCategory : int {
    Unset = -1,
    Empty = 10,
};

inline std::span<const Platform::EnumEntry<GeneralPatternCategory>> EnumEntries(
    GeneralPatternCategory) {
    static constexpr std::array<Platform::EnumEntry<GeneralPatternCategory>, 2> kEntries{{
        {GeneralPatternCategory::Unset, "Unset"},
        {GeneralPatternCategory::Empty, "Empty"},
    }};
    return kEntries;
}

// What a name of it stands for in messages about content.
constexpr std::string_view EnumKind(GeneralPatternCategory) {
    // The view points at a string literal, so it stays valid after the call. The other category
    // overloads return the same words, so this text alone does not tell which enumeration a name
    // failed to match.
    return "a pattern category here";
}

enum class BrimwoldPatternCategory : int {
    Unset = -1,
    Design_1 = 10,
    Design_2 = 20,
};

inline std::span<const Platform::EnumEntry<BrimwoldPatternCategory>> EnumEntries(
    BrimwoldPatternCategory) {
    static constexpr std::array<Platform::EnumEntry<BrimwoldPatternCategory>, 3> kEntries{{
        {BrimwoldPatternCategory::Unset, "Unset"},
        {BrimwoldPatternCategory::Design_1, "Design_1"},
        {BrimwoldPatternCategory::Design_2, "Design_2"},
    }};
    return kEntries;
}

// What a name of it stands for in messages about content.
constexpr std::string_view EnumKind(BrimwoldPatternCategory) {
    return "a pattern category here";
}

// Shares its names and numbers with the Brimwold and Warehouse categories, but as a scoped
// enumeration it is a separate type: Design_1 is 10 in all three, yet one cannot be passed for
// another.
enum class GaragePatternCategory : int {
    Unset = -1,
    Design_1 = 10,
    Design_2 = 20,
};

inline std::span<const Platform::EnumEntry<GaragePatternCategory>> EnumEntries(
    GaragePatternCategory) {
    static constexpr std::array<Platform::EnumEntry<GaragePatternCategory>, 3> kEntries{{
        {GaragePatternCategory::Unset, "Unset"},
        {GaragePatternCategory::Design_1, "Design_1"},
        {GaragePatternCategory::Design_2, "Design_2"},
    }};
    return kEntries;
}

// What a name of it stands for in messages about content.
constexpr std::string_view EnumKind(GaragePatternCategory) {
    return "a pattern category here";
}

enum class WarehousePatternCategory : int {
    Unset = -1,
    Design_1 = 10,
    Design_2 = 20,
};

inline std::span<const Platform::EnumEntry<WarehousePatternCategory>> EnumEntries(
    WarehousePatternCategory) {
    static constexpr std::array<Platform::EnumEntry<WarehousePatternCategory>, 3> kEntries{{
        {WarehousePatternCategory::Unset, "Unset"},
        {WarehousePatternCategory::Design_1, "Design_1"},
        {WarehousePatternCategory::Design_2, "Design_2"},
    }};
    return kEntries;
}

// What a name of it stands for in messages about content.
constexpr std::string_view EnumKind(WarehousePatternCategory) {
    return "a pattern category here";
}

enum class ShuffleType : int {
    Unset = -1,
    LaneSwap = 10,
    ObjectSwap = 20,
    ObjectDeactivation = 30,
    LaneDeactivation = 40,
};

inline std::span<const Platform::EnumEntry<ShuffleType>> EnumEntries(ShuffleType) {
    // Five rows for four kinds of shuffle plus Unset; a kind without a row would have no name in
    // the table.
    static constexpr std::array<Platform::EnumEntry<ShuffleType>, 5> kEntries{{
        {ShuffleType::Unset, "Unset"},
        {ShuffleType::LaneSwap, "LaneSwap"},
        {ShuffleType::ObjectSwap, "ObjectSwap"},
        {ShuffleType::ObjectDeactivation, "ObjectDeactivation"},
        {ShuffleType::LaneDeactivation, "LaneDeactivation"},
    }};
    return kEntries;
}

}  // namespace Vellicor
