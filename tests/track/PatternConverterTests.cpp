// The pattern converters: whole segments, stretches of a segment between two
// offsets, and authored patterns after their lane exchange.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "runner/PlayerStatsManager.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"
#include "track/PatternManager.h"
#include "track/PatternMap.h"
#include "track/PatternMapConverter.h"
#include "track/TrackContentLoader.h"

namespace Vellicor {
namespace {

using Platform::Vector3;

// Gives each test a world with one PatternManager over an empty collection, and a folder for the
// JSON it writes. Segments and patterns go through the real content loader, so the converters work
// on baked data, sorted as in the game, rather than on structures filled by hand.
class PatternConverters : public ::testing::Test {
  protected:
    PatternConverters() {
        Platform::GameObject* object = world.CreateGameObject("Pattern Manager");
        object->SetActive(false);
        manager = object->AddComponent<PatternManager>();
        // The collection is in place before the object becomes active, because activation is when
        // the manager takes its pattern keys from it.
        manager->collection = std::make_shared<PatternCollection>();
        object->SetActive(true);
    }

    // A segment of the given objects (JSON object members), read and baked
    // by the content loader; Enter at z `enter`.
    std::shared_ptr<const SegmentTemplateData> Segment(const std::string& objects,
                                                       float enter = 0) {
        // Exit is placed 80 after Enter to agree with the segmentLength written below; an Enter at
        // 20 puts it at 100.
        const std::string e = std::to_string(enter);
        const std::string x = std::to_string(enter + 80);
        Write("Spawn/Segments/S.json", R"({"objectType": "Segment", "objectName": "GarageSegment_1",
            "segmentLength": 80, "enter": [0, 0, )" +
                                           e + R"(], "exit": [0, 0, )" + x + R"(], "objects": [)" +
                                           objects + "]}");
        // Every call overwrites the same file name, so a new loader is made each time and nothing
        // from an earlier call can be returned in its place.
        TrackContentLoader loader(folder.path());
        auto segment = loader.GetSegmentTemplate("S");
        EXPECT_TRUE(segment) << log.AllText();
        return segment;
    }
    std::shared_ptr<Pattern> LoadPattern(const std::string& body) {
        Write("Spawn/Patterns/P.json", body);
        TrackContentLoader loader(folder.path());
        auto pattern = loader.GetPattern("P");
        EXPECT_TRUE(pattern) << log.AllText();
        return pattern;
    }
    void Write(const std::string& file, const std::string& text) {
        const std::filesystem::path path = folder / file;
        // An output stream creates the file but not its folders. The stream in the next statement
        // is a temporary, so the text is flushed and closed before a loader opens the file.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    static std::string Coin(float x, float z, const std::string& extra = "") {
        return R"({"objectType": "Coin", "objectName": "Coin", "position": [)" + std::to_string(x) +
               ", 0.5, " + std::to_string(z) + "]" + extra + "}";
    }
    // The depths are relative to the map's entryPosition, not to the segment. Tests that leave
    // that position at zero read plain segment depths.
    static std::vector<float> Zs(const std::vector<MappedObject>& list) {
        std::vector<float> zs;
        for (const MappedObject& m : list)
            zs.push_back(m.positionWRTentry.z);
        return zs;
    }

    // Declared first, so it exists before the world and is destroyed after it. Messages from
    // setting up and tearing down the manager fall within its lifetime.
    Testing::LogRecorder log;
    Testing::TemporaryFolder folder;
    Platform::World world;
    PatternManager* manager = nullptr;
};

TEST_F(PatternConverters, AStretchTakesTheObjectsAfterItsStartUpToItsEnd) {
    // The coins are written out of order; baking sorts them to 10, 14, 20 and 20.5, and the
    // indexes below refer to that order.
    const auto segment =
        Segment(Coin(2.5f, 14) + "," + Coin(0, 10) + "," + Coin(0, 20) + "," + Coin(0, 20.5f));
    PatternMap map;
    map.entryPosition = Vector3(0, 0, 10);
    int lastIndex = 0;
    // The range leaves out its start and includes its end, so neighbouring stretches share no
    // object. With the entry at 10, the coins at 14 and 20 map to 4 and 10. lastIndex goes in as
    // the place to start and comes out at index 3, the coin at 20.5, whose offset the manager also
    // keeps in `position`.
    manager->ConvertSegmentToPatternMap(*segment, map, 10, 20, lastIndex);
    ASSERT_EQ(map.coinMap.size(), 2u) << "10 lies at the start, excluded; 20 at the end, included";
    EXPECT_EQ(map.coinMap[0].positionWRTentry, Vector3(2.5f, 0.5f, 4));
    EXPECT_EQ(map.coinMap[1].positionWRTentry, Vector3(0, 0.5f, 10));
    EXPECT_EQ(lastIndex, 3) << "the next stretch starts at the first object past the end";
    EXPECT_EQ(manager->position, 20.5f);
}

TEST_F(PatternConverters, OffsetsCountFromEnterWhereverItSits) {
    // Enter at 20 gives the coins offsets 5 and 15, and only 15 lies in the stretch from 10 to 20.
    // The entry position is in segment coordinates, not an offset, so the mapped depth is 35 - 30
    // = 5.
    const auto segment = Segment(Coin(0, 25) + "," + Coin(0, 35), 20);
    PatternMap map;
    map.entryPosition = Vector3(0, 0, 30);
    int lastIndex = 0;
    manager->ConvertSegmentToPatternMap(*segment, map, 10, 20, lastIndex);
    EXPECT_EQ(Zs(map.coinMap), (std::vector<float>{5})) << "the coin at offset 15";
}

TEST_F(PatternConverters, ObjectsBeforeTheFirstSlotOrInAGapAreInNoStretch) {
    const auto segment =
        Segment(Coin(0, 5) + "," + Coin(0, 15) + "," + Coin(0, 25) + "," + Coin(0, 35));
    PatternMap first;
    PatternMap second;
    int lastIndex = 0;
    manager->ConvertSegmentToPatternMap(*segment, first, 10, 20, lastIndex);
    // lastIndex carries over from the first call, which stopped at index 2, the coin at 25. This
    // call skips that coin because it lies before 30, then takes the one at 35. With no object
    // beyond it, the index stays on the last one, 3, and does not run past the list.
    manager->ConvertSegmentToPatternMap(*segment, second, 30, 40, lastIndex);
    EXPECT_EQ(Zs(first.coinMap), (std::vector<float>{15}));
    EXPECT_EQ(Zs(second.coinMap), (std::vector<float>{35}));
    EXPECT_EQ(lastIndex, 3) << "the walk ended at the last object";
}

TEST_F(PatternConverters, AnObjectFarToTheSideIsMappedInTheStretchItLiesIn) {
    // Straight-line distances put the side coin (offset 18) after the one at 25.
    const auto segment = Segment(Coin(0, 12) + "," + Coin(20, 18) + "," + Coin(0, 25));
    ASSERT_EQ(segment->sortedPoolObjects[2].position.x, 20) << "the baked list keeps its order";
    PatternMap first;
    PatternMap second;
    int lastIndex = 0;
    manager->ConvertSegmentToPatternMap(*segment, first, 10, 20, lastIndex);
    // Shares lastIndex with the first call and must still find the coin at 25, without mapping the
    // side coin a second time.
    manager->ConvertSegmentToPatternMap(*segment, second, 20, 30, lastIndex);
    EXPECT_EQ(Zs(first.coinMap), (std::vector<float>{12, 18}));
    EXPECT_EQ(Zs(second.coinMap), (std::vector<float>{25}));
}

const std::string kCar = R"({"objectType": "DynamicObstacle", "objectName": "DynamicPoliceCar",
    "position": [0, 0, 15], "dynamicData": {"moveDirection": "Backward", "moveSpeedPercentage": 0.5,
    "triggerPosition": [0, 0, -20], "isMoveWhenTriggered": true}})";

TEST_F(PatternConverters, MovingObstaclesOfASegmentAppearOnlyInWholeSegmentPlans) {
    const auto segment = Segment(kCar + "," + Coin(0, 16));
    PatternMap stretch;
    int lastIndex = 0;
    // The stretch spans the whole segment, so the car at 15 is left out for its kind and not for
    // its place.
    manager->ConvertSegmentToPatternMap(*segment, stretch, 0, 80, lastIndex);
    EXPECT_TRUE(stretch.dynamicObstacleMap.empty());
    EXPECT_EQ(stretch.coinMap.size(), 1u);

    PatternMap whole;
    whole.entryPosition = Vector3(0, 0, 5);
    PatternMapConverter().FullSegmentToPatternMapConverter(*segment, whole);
    ASSERT_EQ(whole.dynamicObstacleMap.size(), 1u);
    const MappedObject& car = whole.dynamicObstacleMap[0];
    // The car's depth becomes 15 - 5 = 10, while its trigger position is copied unchanged: that is
    // not a place on the segment to be shifted by the entry.
    EXPECT_EQ(car.positionWRTentry, Vector3(0, 0, 10));
    EXPECT_EQ(car.dynamicData.moveDirection, MoveDirection::Backward);
    EXPECT_EQ(car.dynamicData.triggerPosition, Vector3(0, 0, -20));
    EXPECT_EQ(whole.coinMap[0].dynamicData.moveSpeedPercentage, 0) << "no set-up for a coin";
}

TEST_F(PatternConverters, AWholeSegmentPlanAddsTheParentsPositionAndSortsByKind) {
    const auto segment = Segment(
        R"({"objectType": "Coin", "objectName": "Coin", "position": [0, 0.5, 1],
            "parentPosition": [2.5, 0, 30], "scale": [2, 2, 2]},
           {"objectType": "Decoration", "objectName": "IndoorPlant_1", "position": [5, 0, 10],
            "rotation": [0, 90, 0]},
           {"objectType": "Obstacle", "objectName": "Sofa", "position": [0, 0, 40]},
           {"objectType": "PowerUp", "objectName": "Magnet", "position": [0, 1, 41]},
           {"objectType": "Letter", "objectName": "Alphabet", "position": [0, 1, 42]})");
    PatternMap map;
    PatternMapConverter converter;
    converter.FullSegmentToPatternMapConverter(*segment, map);
    ASSERT_EQ(map.coinMap.size(), 1u);
    // The parent's position is added to the object's own: x 0 + 2.5 and z 1 + 30. The entry
    // position is left at zero, so nothing is subtracted.
    EXPECT_EQ(map.coinMap[0].positionWRTentry, Vector3(2.5f, 0.5f, 31));
    EXPECT_EQ(map.coinMap[0].scale, Vector3(2, 2, 2));
    // The decoration lands in otherMap. The list for flight coins stays empty, because an ordinary
    // coin does not belong there.
    ASSERT_EQ(map.otherMap.size(), 1u);
    EXPECT_EQ(map.otherMap[0].rotation, Platform::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(map.obstacleMap.size(), 1u);
    EXPECT_EQ(map.powerUpMap.size(), 1u);
    EXPECT_EQ(map.letterMap.size(), 1u);
    EXPECT_TRUE(map.flightCoinMap.empty());
}

// Lane centres the objects of each lane group end on, for a drawn order.
struct LaneCase {
    // order[slot] names the group that stands in that slot, from left to right. For {2, 0, 1},
    // group 2 goes to -2.5, group 0 to 0 and group 1 to 2.5. The opposite reading, group to slot,
    // would send group 0 to 2.5, so the first and third cases tell the two apart.
    std::vector<int> order;
    std::vector<float> expected;  // new x of the objects at -2.5, 0 and 2.5
};

TEST_F(PatternConverters, SwappingLanesPutsEachGroupOnTheCentreOfItsSlot) {
    const LaneCase cases[] = {
        {{2, 0, 1}, {0, 2.5f, -2.5f}},
        {{0, 1, 2}, {-2.5f, 0, 2.5f}},
        {{1, 2, 0}, {2.5f, -2.5f, 0}},
    };
    for (const LaneCase& c : cases) {
        std::vector<PatternObject> generated(3);
        // The first three arguments list the object indexes of the left, middle and right groups.
        // This world has no PlayerStatsManager, so the lanes fall back to 2.5 apart.
        manager->SwapLanes({0}, {1}, {2}, c.order, std::vector<PatternChild>(3), generated);
        std::vector<float> xs;
        for (const PatternObject& o : generated)
            xs.push_back(o.positionWRTEntry.x);
        EXPECT_EQ(xs, c.expected) << c.order[0] << c.order[1] << c.order[2];
    }
}

TEST_F(PatternConverters, EachUseOfASwappablePatternDealsItsLanesAnew) {
    // A fixed seed makes the twelve deals below the same on every run.
    Platform::Random::InitState(7);
    const auto pattern =
        LoadPattern(R"({"enter": [0, 0, 0], "exit": [0, 0, 20], "isSwappable": true,
        "objects": [
            {"objectType": "Coin", "objectName": "Coin", "position": [-2.5, 0.5, 2]},
            {"objectType": "Coin", "objectName": "Coin", "position": [1, 0.5, 4]},
            {"objectType": "Coin", "objectName": "Coin", "position": [1.5, 0.5, 6]},
            {"objectType": "Coin", "objectName": "Coin", "position": [-1, 0.5, 8]}]})");
    std::set<std::vector<int>> orders;
    for (int use = 0; use < 12; ++use) {
        PatternMap map;
        manager->ConvertPatternToPatternMap(*pattern, map);
        // Each conversion leaves the order it drew on the pattern itself, so it has to be read
        // before the next use replaces it.
        const std::vector<int>& order = pattern->swapInfo;
        ASSERT_EQ(order.size(), 3u);
        orders.insert(order);
        const auto slotOf = [&](int group) {
            // Turns the order round, from group to slot. A group missing from it would give 3 and
            // an expected x of 5, so a broken order fails the comparison instead of slipping
            // through.
            return static_cast<float>(std::find(order.begin(), order.end(), group) - order.begin());
        };
        // x -2.5 is left; 1 and -1 count as middle; 1.5 as right.
        const float expected[] = {slotOf(0), slotOf(1), slotOf(2), slotOf(1)};
        ASSERT_EQ(map.coinMap.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            // Slots 0, 1 and 2 stand at -2.5, 0 and 2.5. Objects authored off centre, such as
            // those at 1 and 1.5, end exactly on a lane centre; only x changes, and the depths
            // stay 2, 4, 6 and 8.
            EXPECT_EQ(map.coinMap[i].positionWRTentry.x, 2.5f * (expected[i] - 1)) << i;
            EXPECT_EQ(map.coinMap[i].positionWRTentry.z, 2.0f * static_cast<float>(i + 1));
        }
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(PatternConverters, TheRunnersLaneDistanceWinsWhenItExists) {
    auto* stats = world.CreateGameObject("Runner")->AddComponent<PlayerStatsManager>();
    stats->laneDistance = 3;
    std::vector<PatternObject> generated(1);
    // Group 0 stands in slot 2, so its x is 3 * (2 - 1) = 3 rather than 2.5. The runner's
    // component was added after the manager became active and still counts. Empty groups are
    // allowed.
    manager->SwapLanes({0}, {}, {}, {1, 2, 0}, std::vector<PatternChild>(1), generated);
    EXPECT_EQ(generated[0].positionWRTEntry.x, 3);
}

TEST_F(PatternConverters, AStaticOrUnswappablePatternKeepsItsLayout) {
    // The second set of flags shows that isStatic wins over isSwappable.
    for (const char* flags :
         {R"("isSwappable": false)", R"("isSwappable": true, "isStatic": true)"}) {
        const auto pattern = LoadPattern(
            std::string(R"({"enter": [0, 0, 5], "exit": [0, 0, 25], )") + flags + R"(, "objects": [
            {"objectType": "Coin", "objectName": "Coin", "position": [-2, 0.5, 7]}]})");
        PatternMap map;
        manager->ConvertPatternToPatternMap(*pattern, map);
        ASSERT_EQ(map.coinMap.size(), 1u);
        // x stays at -2 and is not pulled to the lane centre at -2.5, while the depth is still
        // taken from Enter: 7 - 5 = 2. The empty swapInfo shows that no order was drawn.
        EXPECT_EQ(map.coinMap[0].positionWRTentry, Vector3(-2, 0.5f, 2)) << flags;
        EXPECT_TRUE(pattern->swapInfo.empty());
    }
}

TEST_F(PatternConverters, DeactivatedRecordsNeverReachAPlanAndMoversKeepTheirSetUp) {
    // Both settings are tried because a swappable pattern goes through the lane exchange first.
    // Dropping deactivated records and copying a mover's set-up have to hold on either way.
    for (const char* swappable : {"false", "true"}) {
        const auto pattern = LoadPattern(std::string(R"({"enter": [0, 0, 0], "exit": [0, 0, 20],
            "isSwappable": )") + swappable +
                                         R"(, "objects": [
            {"objectType": "Coin", "objectName": "Coin", "position": [0, 0.5, 2], "isDeactive": true},
            )" + kCar + "]}");
        PatternMap map;
        manager->ConvertPatternToPatternMap(*pattern, map);
        EXPECT_TRUE(map.coinMap.empty()) << swappable;
        ASSERT_EQ(map.dynamicObstacleMap.size(), 1u);
        EXPECT_EQ(map.dynamicObstacleMap[0].dynamicData.moveSpeedPercentage, 0.5f);
    }
}

TEST_F(PatternConverters, BakingOrdersTheLayoutBySquaredDistanceToEnter) {
    const auto pattern = LoadPattern(R"({"enter": [0, 0, 2], "exit": [0, 0, 22], "objects": [
        {"objectType": "Coin", "objectName": "Coin", "position": [0, 0.5, 12]},
        {"objectType": "Coin", "objectName": "Coin", "position": [-2.5, 0.5, 4]}]})");
    EXPECT_EQ(pattern->length, 20);
    ASSERT_EQ(pattern->poolables.size(), 2u);
    // The coin written second comes first, being closer to Enter. poolables keep positions as
    // authored, here z 4, while originalPattern holds them relative to Enter, so the other coin's
    // 12 becomes 10.
    EXPECT_EQ(pattern->poolables[0].localPosition, Vector3(-2.5f, 0.5f, 4));
    // The distance is kept squared: 10.5 here, against 100.25 for the other coin. Code that
    // compares it with a plain length would need the root.
    EXPECT_FLOAT_EQ(pattern->originalPattern[0].distanceFromEntrance, 6.25f + 0.25f + 4);
    EXPECT_EQ(pattern->originalPattern[1].positionWRTEntry, Vector3(0, 0.5f, 10));
    EXPECT_EQ(pattern->generatedPattern.size(), 2u);

    log.Clear();
    pattern->Enlist();
    EXPECT_TRUE(log.Contains("Enlist Happeded"));
    pattern->isEditMode = false;
    // Emptied first, so that a list still empty after Enlist shows that nothing was rebuilt.
    pattern->originalPattern.clear();
    pattern->Enlist();
    EXPECT_TRUE(pattern->originalPattern.empty()) << "only in edit mode";
}

TEST_F(PatternConverters, TheFirstManagerStaysTheInstanceAndTakesTheCollectionsKeys) {
    // instance is static and outlives a single test. In one process this holds only if the manager
    // of the test before gave it up when its world was destroyed.
    EXPECT_EQ(PatternManager::instance, manager);
    auto collection = std::make_shared<PatternCollection>();
    // Inserted in reverse on purpose: the manager's key list is expected in key order, not in
    // order of insertion.
    collection->brimwoldPatterns[BrimwoldPatternCategory::Design_2] = {};
    collection->brimwoldPatterns[BrimwoldPatternCategory::Design_1] = {};
    Platform::GameObject* object = world.CreateGameObject("Second");
    object->SetActive(false);
    auto* second = object->AddComponent<PatternManager>();
    second->collection = collection;
    object->SetActive(true);
    // The second manager does not replace the instance, yet it still reads the keys of its own
    // collection when it becomes active.
    EXPECT_EQ(PatternManager::instance, manager);
    EXPECT_EQ(second->brimwoldPatternKeys,
              (std::vector<BrimwoldPatternCategory>{BrimwoldPatternCategory::Design_1,
                                                    BrimwoldPatternCategory::Design_2}));
    EXPECT_TRUE(second->generalPatternKeys.empty());
}

}  // namespace
}  // namespace Vellicor
