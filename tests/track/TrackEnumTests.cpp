/*
 * Checks the name tables of the track's enumerations in both directions, from name to value and
 * from value to name. A helper template walks an enumeration's entry list and hands back its
 * length, which the first test compares with a fixed number. The later tests pin single names and
 * numbers, since a table renamed or renumbered consistently would still pass the round trip. The
 * tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "track/Environment.h"
#include "track/MapStates.h"
#include "track/MoveDirection.h"
#include "track/ObjectName.h"
#include "track/ObjectType.h"
#include "track/PatternEnums.h"
#include "track/SpawnMode.h"
#include "track/SpawnType.h"
#include "track/Zone.h"
#include "track/Zones.h"

namespace Vellicor {
namespace {

// Every entry's name leads back to its value and the other way round, with
// no name or value listed twice; returns the number of entries.
template <class E>
std::size_t ExpectRoundTrip() {
    // The second member of what insert returns is false for an element already in the set, so a
    // repeated name or value fails at the entry that repeats it.
    std::set<std::string_view> names;
    std::set<int> values;
    // The call is unqualified and passes an E, so argument-dependent lookup picks the entry list
    // that belongs to the enumeration.
    for (const auto& entry : EnumEntries(E{})) {
        EXPECT_EQ(Platform::ValueOf<E>(entry.name), entry.value) << entry.name;
        EXPECT_EQ(Platform::NameOf(entry.value), entry.name);
        EXPECT_TRUE(names.insert(entry.name).second) << "twice: " << entry.name;
        EXPECT_TRUE(values.insert(static_cast<int>(entry.value)).second) << "twice: " << entry.name;
    }
    // An enumeration without the name Unset at -1 fails here, even if its list is otherwise
    // consistent.
    EXPECT_EQ(Platform::ValueOf<E>("Unset"), static_cast<E>(-1));
    return EnumEntries(E{}).size();
}

// The round trip walks only the entries that are listed, so it can't notice one that was dropped;
// the fixed count does. Adding an entry to a table or taking one out means changing its number
// here.
TEST(TrackEnumNames, EveryEnumerationRoundTripsWithAllItsValues) {
    EXPECT_EQ(ExpectRoundTrip<Environment>(), 7u);
    EXPECT_EQ(ExpectRoundTrip<Zone>(), 8u);
    EXPECT_EQ(ExpectRoundTrip<Zones>(), 13u);
    EXPECT_EQ(ExpectRoundTrip<SpawnType>(), 4u);
    EXPECT_EQ(ExpectRoundTrip<SpawnMode>(), 3u);
    EXPECT_EQ(ExpectRoundTrip<LevelMapState>(), 8u);
    EXPECT_EQ(ExpectRoundTrip<SegmentMapState>(), 8u);
    EXPECT_EQ(ExpectRoundTrip<PatterMapState>(), 8u);
    EXPECT_EQ(ExpectRoundTrip<ObjectType>(), 9u);
    EXPECT_EQ(ExpectRoundTrip<ObjectName>(), 222u);
    EXPECT_EQ(ExpectRoundTrip<MoveDirection>(), 7u);
    EXPECT_EQ(ExpectRoundTrip<PatternMode>(), 3u);
    EXPECT_EQ(ExpectRoundTrip<PatternSource>(), 3u);
    EXPECT_EQ(ExpectRoundTrip<GeneralPatternCategory>(), 2u);
    EXPECT_EQ(ExpectRoundTrip<BrimwoldPatternCategory>(), 3u);
    EXPECT_EQ(ExpectRoundTrip<GaragePatternCategory>(), 3u);
    EXPECT_EQ(ExpectRoundTrip<WarehousePatternCategory>(), 3u);
    EXPECT_EQ(ExpectRoundTrip<ShuffleType>(), 5u);
}

// Names that reach analytics events and pool containers, spellings included.
TEST(TrackEnumNames, NamesThatLeaveTheProgramAreExact) {
    // Text and number are checked apart: swapping the numbers of two entries would leave the name
    // check true and fail the number check.
    EXPECT_EQ(Platform::NameOf(Environment::Cafeteria), "Cafeteria");
    EXPECT_EQ(static_cast<int>(Environment::Cafeteria), 50);
    EXPECT_EQ(Platform::NameOf(Zone::DescendingTransition), "DescendingTransition");
    EXPECT_EQ(static_cast<int>(Zone::DescendingTransition), 21);
    EXPECT_EQ(Platform::NameOf(ObjectType::DynamicObstacle), "DynamicObstacle");
    EXPECT_EQ(static_cast<int>(ObjectType::DynamicObstacle), 25);
    EXPECT_EQ(Platform::NameOf(SpawnType::LenghtSequence), "LenghtSequence");
    EXPECT_EQ(Platform::NameOf(PatterMapState::Generated), "Generated");
    // Log lines and object names built with the engine's formatting use them too.
    EXPECT_EQ(Platform::Format("{0} and {1}", ObjectType::Segment, ObjectName::_2X),
              "Segment and _2X");
}

// The rows hold plain numbers instead of enumerators. An enumerator would move along with a
// renumbered table and hide the change, while a number such as 1202 for _2X stays put and fails.
TEST(TrackEnumNames, UnusualObjectNamesKeepTheirTextAndValue) {
    const struct {
        const char* name;
        int value;
    } cases[] = {
        {"_3_Desk", 24},
        {"_6_Desk", 25},
        {"_2X", 1202},
        {"BrimwoldCabinet_6", 36},
        {"RoadDividerObstacle_set_6", 159},
        {"WoddenBoxPivot", 220},
        {"Wooden_Box_Pivot_Sets_1_3", 239},
        {"Cafe_Orange_Table_Chair_Set_6", 314},
        {"Cafe_Orage_Table_Expresso", 451},
        {"StraightCoin_10", 1008},
        {"BrimwoldSegment_9", 5009},
        {"BrimwoldSegment_11", 5011},
        {"BrimwoldEndingSegment", 5099},
        {"TutorialSegment_0", 5100},
        {"GarageSegment_13", 5313},
        {"WarehouseSegment_12", 5612},
        {"CafeteriaSegment_16", 6016},
        {"Placeholder", 10000},
    };
    for (const auto& c : cases) {
        const auto value = static_cast<ObjectName>(c.value);
        EXPECT_EQ(Platform::NameOf(value), c.name) << c.value;
        EXPECT_EQ(Platform::ValueOf<ObjectName>(c.name), value) << c.name;
    }
    // The loop above reaches values through casts only; this line ties the enumerator itself to
    // its number.
    EXPECT_EQ(ObjectName::_2X, static_cast<ObjectName>(1202));
}

// A value without an entry has no name, but ToText still gives readable text by falling back to
// the number, so 5010 becomes "5010". In the other direction ValueOf gives a result that tests
// false.
TEST(TrackEnumNames, ValuesWithoutANameFindNone) {
    // Segment number 10 of the middle floor is skipped.
    EXPECT_EQ(Platform::NameOf(static_cast<ObjectName>(5010)), "");
    EXPECT_EQ(Platform::ToText(static_cast<ObjectName>(5010)), "5010");
    EXPECT_EQ(Platform::ToText(static_cast<Environment>(5)), "5");
    EXPECT_EQ(Platform::ToText(ObjectName::Coin), "Coin");
    // Names are exact: no case folding, no missing underscore.
    EXPECT_FALSE(Platform::ValueOf<ObjectName>("_2x"));
    EXPECT_FALSE(Platform::ValueOf<ObjectName>("2X"));
    EXPECT_FALSE(Platform::ValueOf<ObjectName>("BrimwoldSegment_10"));
    EXPECT_FALSE(Platform::ValueOf<Environment>("general"));
    EXPECT_FALSE(Platform::ValueOf<Environment>(""));
}

}  // namespace
}  // namespace Vellicor
