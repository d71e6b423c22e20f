/*
 * Checks how TrackContentLoader turns a folder of content files into objects that refer to each
 * other, and what it reports when a file is missing or a name leads out of its folder. All but one
 * of the tests read the fixture folder, either whole through LoadAll or one asset at a time, and
 * compare the result with values known from those files. Each test makes its own loader, so what
 * it has loaded and the problems it has collected start from nothing. Changing a fixture file can
 * therefore change the counts, orders and positions expected here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/EnumNames.h"
#include "support/LogRecorder.h"
#include "track/TrackContentLoader.h"

namespace Vellicor {
namespace {

using Platform::ContentProblem;
using Platform::Vector3;

// VELLICOR_TESTS_DIR has to be defined by the build as the path of the tests folder.
const std::filesystem::path kFixture =
    std::filesystem::path(VELLICOR_TESTS_DIR) / "fixtures/content";

class ContentLoader : public ::testing::Test {
  protected:
    // The fixture is built anew for each test and before its body, so the recorder is in place
    // when the loader is made.
    Testing::LogRecorder log_;

    // Gives the first set with this environment, or null when there is none. The pointer does not
    // own the set and is good only while the content holds it.
    static const ChunkSet* SetOf(const TrackContent& content, Environment environment) {
        for (const auto& loaded : content.chunkSets) {
            if (loaded.chunkSet->environment == environment)
                return loaded.chunkSet.get();
        }
        return nullptr;
    }
};

TEST_F(ContentLoader, FixtureLoadsWithoutProblems) {
    TrackContentLoader loader(kFixture);
    const TrackContent& content = loader.LoadAll();

    // Each problem becomes a failure of its own, so one run lists everything that is wrong with
    // the fixture.
    for (const auto& problem : content.problems)
        ADD_FAILURE() << problem;
    EXPECT_EQ(content.chunkSets.size(), 6u);
    // The file is given relative to the content root, not as a full path.
    EXPECT_EQ(content.chunkSets.front().file, "Spawn/Chunk Sets/Brimwold.json");
    ASSERT_TRUE(content.ltep && content.levelInterestSequence && content.poolDictionary &&
                content.patternCollection);
    EXPECT_EQ(content.ltep->ltepDictionary.size(), 4u);
    EXPECT_EQ(content.levelInterestSequence->levelInterestFactor, (std::vector<int>{2, 3, 3, 4}));
}

TEST_F(ContentLoader, NamedAssetsAreOneSharedObject) {
    TrackContentLoader loader(kFixture);
    const TrackContent& content = loader.LoadAll();

    // The chunk in its set is the chunk loaded by name.
    const ChunkSet* general = SetOf(content, Environment::General);
    ASSERT_NE(general, nullptr);
    const auto& start = general->zoneChunks.at(Zone::Start);
    ASSERT_EQ(start.size(), 1u);
    // Pointers are compared here, so a second copy read from the same file would fail even with
    // equal contents.
    EXPECT_EQ(start[0], content.chunks.at("General Start"));
    EXPECT_EQ(start[0]->chunkSegments, content.chunkSegments.at("General Start"));

    // One template under two keys of one collection, and in the pool's entry.
    const auto& warehouse = content.chunkSegments.at("Warehouse Primary")->segmentsDictionary;
    ASSERT_EQ(warehouse.size(), 2u);
    const auto segment = warehouse.at(0)[0];
    EXPECT_EQ(segment, warehouse.at(1)[0]);
    EXPECT_EQ(segment, content.segmentTemplates.Find("WarehouseSegment_1"));
    const auto* entry =
        content.poolDictionary->Find(ObjectType::Segment, ObjectName::WarehouseSegment_1);
    ASSERT_NE(entry, nullptr);
    // The pool entry holds only the template's name; looking that name up has to lead to the
    // object the collection already uses.
    EXPECT_EQ(content.segmentTemplates.Find(entry->gameObject), segment);

    // A pattern named by the collection and by a segment's slot.
    const auto pattern =
        content.patternCollection->brimwoldPatterns.at(BrimwoldPatternCategory::Design_1).at(0);
    const auto brimwold = content.segmentTemplates.Find("BrimwoldSegment_2");
    ASSERT_TRUE(brimwold);
    EXPECT_EQ(brimwold->patternable.possiblePatterns.at(0).pattern, pattern);
    EXPECT_EQ(pattern, content.patterns.at("Brimwold Coin Lanes"));

    // Asking again hands out the same objects rather than reading the files again.
    EXPECT_EQ(loader.GetChunk("General Start"), start[0]);
    EXPECT_EQ(loader.LoadLTEP(), content.ltep);
}

// The order is part of the result: types and names are compared by position, so a container that
// sorts them would break this.
TEST_F(ContentLoader, PoolDictionaryKeepsTheAuthoredOrder) {
    TrackContentLoader loader(kFixture);
    const auto pool = loader.LoadPoolDictionary();
    ASSERT_TRUE(pool);

    std::vector<std::string> types;
    for (const auto& type : pool->objectDictionary)
        types.emplace_back(Platform::NameOf(type.objectType));
    EXPECT_EQ(types, (std::vector<std::string>{"Segment", "Obstacle", "DynamicObstacle", "Coin",
                                               "PowerUp", "Letter", "Decoration"}));
    // Position 1 is Obstacle in the order just compared.
    const auto& obstacles = pool->objectDictionary[1].names;
    ASSERT_EQ(obstacles.size(), 7u);
    EXPECT_EQ(obstacles[0].objectName, ObjectName::Brimwold_path_blocker_jump);
    EXPECT_EQ(obstacles[4].objectName, ObjectName::Cafeteria_path_blocker_slide);
    EXPECT_EQ(obstacles[4].objectAndQuantity.gameObject, "Cafeteria_path_blocker_slide");
    EXPECT_EQ(obstacles[4].objectAndQuantity.quantity, 4);
    EXPECT_EQ(obstacles[6].objectName, ObjectName::RightParkingGateObstacle);
    // Type and name have to match together: Coin is a type the pool has, but Magnet is not a name
    // under it.
    EXPECT_EQ(pool->Find(ObjectType::Coin, ObjectName::Magnet), nullptr);
}

TEST_F(ContentLoader, SegmentTemplateCarriesWhatPlanningAndBuildingNeed) {
    TrackContentLoader loader(kFixture);
    const auto segment = loader.GetSegmentTemplate("BrimwoldSegment_2");
    ASSERT_TRUE(segment);
    EXPECT_EQ(segment->objectType, ObjectType::Segment);
    EXPECT_EQ(segment->objectName, ObjectName::BrimwoldSegment_2);
    EXPECT_EQ(segment->segmentLength, 80);
    EXPECT_EQ(segment->enter, Vector3(0, 0, 0));
    // The middle lies halfway between enter and exit, 80 / 2 = 40.
    EXPECT_EQ(segment->mid, Vector3(0, 0, 40));
    EXPECT_EQ(segment->exit, Vector3(0, 0, 80));
    EXPECT_FALSE(segment->finishLine) << "only a level's last segments have one";
    const auto ending = loader.GetSegmentTemplate("BrimwoldEndingSegment");
    ASSERT_TRUE(ending);
    // finishLine is optional, and an empty one compares unequal to any position, so this also
    // checks that it is set.
    EXPECT_EQ(ending->finishLine, Vector3(0, 0, 30));
    EXPECT_FALSE(segment->isStatic);
    ASSERT_EQ(segment->floor.size(), 1u);
    // The one floor piece is as long as the segment, 80.
    EXPECT_EQ(segment->floor[0].size, Vector3(9, 1, 80));

    // Baked objects come nearest to "Enter" first, whatever the file's order.
    const auto& objects = segment->sortedPoolObjects;
    ASSERT_EQ(objects.size(), 7u);
    for (std::size_t i = 1; i < objects.size(); ++i) {
        // Equal distances are allowed, since objects may stand equally far from the entrance.
        EXPECT_LE(objects[i - 1].distanceFromEntrance, objects[i].distanceFromEntrance);
    }
    EXPECT_EQ(objects.front().objectName, ObjectName::Coin);
    // This is the straight distance from the entrance and not just z: the root of 6.25 + 0.25 +
    // 1764 is about 42.08. Patterns keep the square instead, as their own test shows.
    EXPECT_FLOAT_EQ(objects.front().distanceFromEntrance, Vector3(-2.5f, 0.5f, 42).magnitude());
    EXPECT_EQ(objects.back().objectName, ObjectName::Alphabet);  // (2.5, 1, 55)
    EXPECT_EQ(objects.back().scale, Vector3::one);
    EXPECT_EQ(objects.back().groupNo, -1);

    const auto& slots = segment->patternable.possiblePatterns;
    EXPECT_EQ(segment->patternable.patternMode, PatternMode::Specific);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].source, PatternSource::Pattern);
    EXPECT_EQ(slots[0].enter, Vector3(0, 0, 10));
    EXPECT_EQ(slots[0].length, 20);
    // The second slot takes its objects from the segment, so it has no pattern to point to.
    EXPECT_EQ(slots[1].source, PatternSource::Segment);
    EXPECT_FALSE(slots[1].pattern);
}

TEST_F(ContentLoader, MovingObstacleKeepsItsSetUpAndRotation) {
    TrackContentLoader loader(kFixture);
    const auto segment = loader.GetSegmentTemplate("GarageSegment_2");
    ASSERT_TRUE(segment);
    // Points into the segment's own list, so it is good only while the segment is held. The loop
    // has to go by reference for the same reason; a copy would be gone after each pass.
    const PoolObject* car = nullptr;
    for (const auto& object : segment->sortedPoolObjects) {
        if (object.objectType == ObjectType::DynamicObstacle)
            car = &object;
    }
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->objectName, ObjectName::DynamicPoliceCar);
    // It comes towards the runner along its own -z, so it stands unturned.
    EXPECT_EQ(car->rotation, Platform::Quaternion::identity);
    EXPECT_EQ(car->dynamicData.moveDirection, MoveDirection::Backward);
    // 0.5 has an exact binary form, so comparing with == is sound here.
    EXPECT_EQ(car->dynamicData.moveSpeedPercentage, 0.5f);
    EXPECT_EQ(car->dynamicData.triggerPosition, Vector3(0, 0, -35));
    EXPECT_TRUE(car->dynamicData.isMoveWhenTriggered);
    EXPECT_FALSE(car->dynamicData.hasFixedDistance);
    // Other objects carry no set-up.
    EXPECT_EQ(segment->sortedPoolObjects.front().dynamicData.moveSpeedPercentage, 0);
}

TEST_F(ContentLoader, PatternOffsetsAreRelativeToItsEnter) {
    TrackContentLoader loader(kFixture);
    const auto pattern = loader.GetPattern("Brimwold Coin Lanes");
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->length, 20);
    EXPECT_TRUE(pattern->isSwappable);
    ASSERT_EQ(pattern->originalPattern.size(), 8u);
    const PatternObject& first = pattern->originalPattern.front();
    // A pattern object does not hold its source itself: poolable is an index into the pattern's
    // poolables.
    EXPECT_EQ(pattern->poolables[static_cast<std::size_t>(first.poolable)].localPosition,
              Vector3(-2.5f, 0.5f, 2));
    EXPECT_EQ(first.positionWRTEntry, Vector3(-2.5f, 0.5f, 2));
    // The square of the distance, without the root: 6.25 + 0.25 + 4 = 10.5. It serves for ordering
    // by nearness but is not a length, unlike the field of the same name on a segment's objects.
    EXPECT_FLOAT_EQ(first.distanceFromEntrance, 2.5f * 2.5f + 0.25f + 4);
    // The last object, at 16, still lies within the pattern's length of 20.
    EXPECT_EQ(pattern->originalPattern.back().positionWRTEntry, Vector3(0, 0.5f, 16));
}

TEST_F(ContentLoader, MissingFolderAndFilesAreProblemsNotFailures) {
    // Neither the constructor nor LoadAll may throw for a root that does not exist; what is
    // missing shows up in problems.
    TrackContentLoader loader(kFixture / "does not exist");
    const TrackContent& content = loader.LoadAll();
    EXPECT_TRUE(content.chunkSets.empty());
    EXPECT_FALSE(content.ltep);
    ASSERT_FALSE(content.problems.empty());
    // Looks for one whole problem, file and text, anywhere in the list, so the order of the
    // reports is left open.
    EXPECT_NE(std::find(content.problems.begin(), content.problems.end(),
                        ContentProblem{"LTEP.json", "", "missing"}),
              content.problems.end());
    // Asking for a single template afterwards gives null too.
    EXPECT_EQ(loader.GetSegmentTemplate("BrimwoldSegment_1"), nullptr);
}

TEST_F(ContentLoader, ProblemsAreLoggedOnce) {
    TrackContentLoader loader(kFixture);
    EXPECT_EQ(loader.GetChunk("No Such Chunk"), nullptr);
    // The same name again on purpose: the answer is null as before, but no second message may be
    // logged.
    EXPECT_EQ(loader.GetChunk("No Such Chunk"), nullptr);
    ASSERT_EQ(log_.Count(Platform::LogLevel::Error), 1) << log_.AllText();
    EXPECT_NE(log_.AllText().find("Spawn/Chunks/No Such Chunk.json: missing"), std::string::npos);
}

TEST_F(ContentLoader, NamesFromCallersStayInsideTheirFolder) {
    TrackContentLoader loader(kFixture);
    // General Start is a chunk the fixture does have, so null here is not owed to an unknown name.
    EXPECT_EQ(loader.GetSegmentTemplate("../Chunks/General Start"), nullptr);
    // With std::filesystem, joining a folder and an absolute path drops the folder, so joining
    // alone would not keep this name inside.
    EXPECT_EQ(loader.GetChunk("/etc/passwd"), nullptr);
    // Each of the two refused names is reported as a problem, and nothing is stored under either.
    EXPECT_EQ(loader.problems().size(), 2u);
    EXPECT_TRUE(loader.content().chunks.empty());
}

}  // namespace
}  // namespace Vellicor
