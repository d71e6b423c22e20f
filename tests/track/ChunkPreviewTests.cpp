// The chunk template's preview operations and the operations of the live
// track classes that nothing calls: the layout by spawn type, the markers and
// the collection a chunk object finds, its ground height and pick rule, the
// older environment choice, the tracker's next-level values, the mapped
// count, the object cursor's step and the older obstacle placer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "flow/GameManager.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "scenes/SegmentTemplates.h"
#include "support/LogRecorder.h"
#include "track/Chunk.h"
#include "track/ChunkObject.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawnProgressTracker.h"
#include "track/ChunkSpawner.h"
#include "track/PlannerRig.h"
#include "track/Segment.h"
#include "track/SpawnerRig.h"

namespace Vellicor {
namespace {

using Platform::Vector3;
using Testing::MakeChunk;
using Testing::MakeSegment;
using Testing::SegmentPtr;

// Segment templates registered as the game builds them, and a chunk object in a world.
class PreviewRig {
  public:
    // The members are built before this body runs, so the world and the registry already exist
    // here. Each segment is registered first, because PreviewSegments is handed only the registry
    // to find its templates in.
    explicit PreviewRig(std::map<int, std::vector<SegmentPtr>> keys,
                        SpawnType type = SpawnType::Sequence) {
        for (const auto& [key, segments] : keys) {
            for (const SegmentPtr& segment : segments)
                templates.Register(Scenes::SegmentTemplate(segment));
        }
        // The keys are moved only here, after the loop above has read them; moving them earlier
        // would leave nothing to register.
        chunk = &ChunkObject::Create(*MakeChunk(type, std::move(keys)))->chunk;
    }
    // The laid-out segments, in the order they stand along the chunk.
    std::vector<Segment*> Laid() const {
        return chunk->thisChunkObject->GetComponentsInChildren<Segment>();
    }

    // Declared first, so it is built before the world and the templates and destroyed after them.
    Testing::LogRecorder log;
    Platform::World world;
    Platform::TemplateRegistry templates;
    Chunk* chunk = nullptr;
};

SegmentPtr Of(ObjectName name, float length) {
    return MakeSegment(name, length);
}

// Each block builds its own rig, so a preview left standing by one spawn type cannot be counted in
// the next.
TEST(ChunkPreview, LaysTheSegmentsOutByTheChunksSpawnType) {
    {  // Sequence: one of each key, in key order, end to end.
        PreviewRig rig({{0, {Of(ObjectName::BrimwoldSegment_1, 50)}},
                        {1, {Of(ObjectName::BrimwoldSegment_2, 30)}},
                        {2, {Of(ObjectName::BrimwoldSegment_3, 70)}}});
        rig.chunk->PreviewSegments(rig.templates);
        const std::vector<Segment*> laid = rig.Laid();
        ASSERT_EQ(laid.size(), 3u);
        // Each segment begins where the one before it ends: the second at 50, the third at 50 + 30
        // = 80. The third's own length of 70 moves nothing.
        EXPECT_FLOAT_EQ(laid[1]->transform()->position().z, 50.0f);
        EXPECT_FLOAT_EQ(laid[2]->transform()->position().z, 80.0f);
        EXPECT_TRUE(laid[2]->gameObject()->activeInHierarchy()) << "shown to the author";
        EXPECT_TRUE(rig.chunk->onPreviewMode);
        // onPreviewMode is still set, so this call must return without laying a second row;
        // otherwise the count would be 6.
        rig.chunk->PreviewSegments(rig.templates);
        EXPECT_EQ(rig.Laid().size(), 3u) << "nothing more while a preview is shown";
        // Leaving preview mode takes the laid segments away and clears the flag together.
        rig.chunk->SetToSpawnMode();
        EXPECT_TRUE(rig.Laid().empty());
        EXPECT_FALSE(rig.chunk->onPreviewMode);
    }
    {  // Length: key 0 until the demo length, never the same segment twice in a row.
        PreviewRig rig(
            {{0, {Of(ObjectName::BrimwoldSegment_1, 120), Of(ObjectName::BrimwoldSegment_2, 120)}}},
            SpawnType::Length);
        rig.chunk->PreviewSegments(rig.templates);
        const std::vector<Segment*> laid = rig.Laid();
        // After two segments the total is 240, still short of 300, so a third goes in. The last
        // segment may run past the demo length; it is not cut or left out.
        ASSERT_EQ(laid.size(), 3u) << "360 reaches the demo length of 300";
        EXPECT_NE(laid[0]->thisObjectName, laid[1]->thisObjectName);
        EXPECT_NE(laid[1]->thisObjectName, laid[2]->thisObjectName);
    }
    {  // LenghtSequence: keys in turn, and the pick avoided across keys.
        PreviewRig rig(
            {{0, {Of(ObjectName::BrimwoldSegment_1, 100), Of(ObjectName::BrimwoldSegment_2, 100)}},
             {1, {Of(ObjectName::BrimwoldSegment_3, 100), Of(ObjectName::BrimwoldSegment_4, 100)}}},
            SpawnType::LenghtSequence);
        // All four segments are 100 long, so 1000 gives exactly ten whichever of them are picked.
        rig.chunk->demoLength = 1000;
        rig.chunk->PreviewSegments(rig.templates);
        const std::vector<Segment*> laid = rig.Laid();
        ASSERT_EQ(laid.size(), 10u);
        // Counted from BrimwoldSegment_1, consecutive enum values give the four names 0, 1, 2 and
        // 3, and the remainder by 2 gives places 0, 1, 0, 1. The order of the names in the enum
        // therefore matters here.
        const auto index = [](const Segment* s) {
            const int v = static_cast<int>(s->thisObjectName) -
                          static_cast<int>(ObjectName::BrimwoldSegment_1);
            return v % 2;  // its place in its key's list
        };
        for (std::size_t i = 1; i < laid.size(); ++i) {
            // Even positions come from key 0 (segments 1 and 2), odd ones from key 1 (segments 3
            // and 4).
            EXPECT_EQ(laid[i]->thisObjectName >= ObjectName::BrimwoldSegment_3, i % 2 == 1) << i;
            // The place must change even though the key does too: after BrimwoldSegment_1, place 0
            // of its list, comes BrimwoldSegment_4 at place 1 and not BrimwoldSegment_3 at place
            // 0.
            EXPECT_NE(index(laid[i]), index(laid[i - 1])) << i;
        }
    }
    {  // Another spawn type, or a segment without length, shows nothing more.
        // A length of 0 never brings the total nearer to the demo length, so the preview has to
        // give up by itself.
        PreviewRig rig({{0, {Of(ObjectName::BrimwoldSegment_1, 0)}}}, SpawnType::Length);
        rig.chunk->PreviewSegments(rig.templates);
        EXPECT_TRUE(rig.Laid().empty()) << "no endless loop over a flat segment";
        // The segment has a proper length of 40, so only the Unset spawn type can be why nothing
        // is laid.
        PreviewRig unset({{0, {Of(ObjectName::BrimwoldSegment_1, 40)}}}, SpawnType::Unset);
        unset.chunk->PreviewSegments(unset.templates);
        EXPECT_TRUE(unset.Laid().empty());
    }
}

TEST(ChunkPreview, AChunkObjectFindsItsMarkersAndLoadsItsCollection) {
    Testing::LogRecorder log;
    Platform::World world;
    Platform::GameObject* object = world.CreateGameObject("Authored Chunk");
    object->CreateChild("Enter");
    object->CreateChild("Exit")->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 60.0f));
    object->transform()->SetPosition(Vector3(0.0f, -6.0f, 0.0f));
    Chunk chunk;
    chunk.nameOfChunkSegment = "General Start";
    chunk.lowestChunkGround = 0.5f;
    chunk.thisChunkObject = object;
    // thisChunkObject and nameOfChunkSegment have to be set before this call: the transform and
    // the exit marker are taken from the object, and the segment collection is the one that goes
    // by the name.
    chunk.AssignedToCachedValue();
    EXPECT_EQ(chunk.thisChunkTransform, object->transform());
    ASSERT_NE(chunk.exit, nullptr);
    EXPECT_FLOAT_EQ(chunk.exit->localPosition().z, 60.0f);
    ASSERT_NE(chunk.chunkSegments, nullptr);
    EXPECT_EQ(chunk.chunkSegments->segmentsDictionary.at(0).front()->name,
              "BrimwoldInitialSegment");
    // The ground is the object's height plus the chunk's own lowest ground: -6 + 0.5 = -5.5.
    chunk.SetLowestYGround();
    EXPECT_FLOAT_EQ(chunk.lowestYGround, -5.5f);

    // The pick: a list of one gives 0; none gives -1; otherwise never the previous.
    const std::vector<int> one = {7}, three = {1, 2, 3};
    EXPECT_EQ(chunk.GetRandomIndexFromList(0, &one), 0);
    // A null pointer cannot tell the template its element type, so the type is written out.
    EXPECT_EQ(chunk.GetRandomIndexFromList<int>(0, nullptr), -1);
    const std::vector<int> none;
    EXPECT_EQ(chunk.GetRandomIndexFromList(0, &none), -1);
    // A single draw could differ from the previous index by luck, so each of the three indexes is
    // tried ten times.
    for (int previous = 0; previous < 30; ++previous)
        EXPECT_NE(chunk.GetRandomIndexFromList(previous % 3, &three), previous % 3);
}

// --- Operations of the live classes that nothing calls --------------------------------

TEST(UnreferencedTrackOperations, TheOlderEnvironmentChoiceDrawsFromTheTierWeights) {
    // Levels 3 and 4 give environments that no weight below mentions, so they do not come from the
    // draw. Level 7 uses tier 1, where Cafeteria is the only entry, which makes the result
    // certain.
    Testing::PlannerRig rig;
    rig.facade->lTEP =
        Testing::Weights({{1, {{Environment::Cafeteria, 100}}}, {2, {{Environment::Brimwold, 0}}}});
    EXPECT_EQ(rig.facade->GetEnvironment(3), Environment::Garage);
    EXPECT_EQ(rig.facade->GetEnvironment(4), Environment::Warehouse);
    EXPECT_EQ(rig.facade->GetEnvironment(7), Environment::Cafeteria);
    EXPECT_EQ(rig.facade->environmentPercentages.size(), 1u);
    // Weights that never reach the draw, and a tier without weights.
    for (const int level : {10, 40}) {
        // Cleared for each level, or the message logged for level 10 would also satisfy the check
        // for level 40.
        rig.log.Clear();
        EXPECT_EQ(rig.facade->GetEnvironment(level), Environment::Unset) << level;
        EXPECT_TRUE(rig.log.Contains("Environment value can't return unset")) << level;
    }
}

TEST(UnreferencedTrackOperations, TheTrackersNextLevelAndTheMappedCount) {
    Testing::PlannerRig rig;
    rig.Save(12, Environment::Garage, 3);
    ChunkSpawnProgressTracker& tracker = *rig.tracker;
    // With -1 here both answers come from the save made above, level 12 and Garage, even though
    // the environment is asked for level 99.
    tracker.lastMappedLevel = -1;
    EXPECT_EQ(tracker.GetNextLevelNo(), 12);
    EXPECT_EQ(tracker.GetNextEnvironment(99), Environment::Garage);
    // Once a level is mapped, the next is the one after it, 20 + 1 = 21, and the save no longer
    // decides.
    tracker.lastMappedLevel = 20;
    EXPECT_EQ(tracker.GetNextLevelNo(), 21);
    // Compared with the selector's own answer, so the test does not fix which environment level 21
    // has.
    EXPECT_EQ(tracker.GetNextEnvironment(21), EnvironmentSelector::SelectEnvironment(21));
    const int counted = tracker.generatedMapCount;
    rig.coordinator->UpdateGeneratedMapCount();
    EXPECT_EQ(tracker.generatedMapCount, counted + 1);
}

// The stretch has three objects, at indexes 0 to 2. From 1 the cursor can step to 2; from 2 it has
// to look for another stretch, finds none, and gives -1 with the cursor's patternMap cleared.
TEST(UnreferencedTrackOperations, TheObjectCursorStepsToTheNextStretchAtTheEnd) {
    Testing::PlannerRig rig;
    ChunkSpawner* spawner = rig.spawnObject->AddComponent<ChunkSpawner>();
    auto stretch = std::make_shared<PatternMap>();
    stretch->obstacleMap.resize(3);
    SpawnIndexes cursor;
    cursor.patternMap = stretch;
    // A plain pointer into the stretch's own list, so the stretch has to stay alive while the
    // cursor is used; the local shared pointer sees to that.
    cursor.mappedObjects = &stretch->obstacleMap;
    cursor.objectIndex = 1;
    EXPECT_EQ(spawner->GetNextObjectIndex(cursor), 2);
    cursor.objectIndex = 2;
    EXPECT_EQ(spawner->GetNextObjectIndex(cursor), -1);
    EXPECT_EQ(cursor.patternMap, nullptr) << "no further stretch planned";
}

TEST(UnreferencedTrackOperations, TheOlderObstaclePlacerKeepsThreeInFourWhileAllowed) {
    const auto blocker = ObjectName::Brimwold_path_blocker_jump;
    Testing::SpawnerRig rig(
        {{Environment::General,
          {{Zone::Start,
            {Testing::SegmentWith(
                ObjectName::BrimwoldInitialSegment, 200,
                {Testing::Laid(ObjectType::Obstacle, blocker, Vector3(0.0f, 0.0f, 150.0f))})}}}}});
    rig.Activate();
    // Waits for the first segment to stand, but for 30 frames at most, so a spawner that never
    // places one fails the assertion below instead of hanging.
    for (int i = 0; i < 30 && rig.StandingSegments().empty(); ++i)
        rig.world.Step();
    ASSERT_FALSE(rig.StandingSegments().empty());
    auto plan = std::make_shared<SegmentMap>();
    plan->spawnedSegment = rig.SegmentOf(rig.StandingSegments().front());
    auto stretch = std::make_shared<PatternMap>();
    for (int i = 0; i < 200; ++i) {
        MappedObject object;
        object.objectType = ObjectType::Obstacle;
        object.objectName = blocker;
        // The objects stand 0.4 apart, so the last is at 199 * 0.4 = 79.6, well within the
        // segment's 200.
        object.positionWRTentry = Vector3(0.0f, 0.0f, 0.4f * static_cast<float>(i));
        stretch->obstacleMap.push_back(object);
    }
    plan->patternMaps.push_back(stretch);
    // The spawner may already have recorded obstacles of its own, so only the growth from here is
    // measured.
    const std::size_t before = rig.spawner->currentSpawnedLevelData->obstacles.size();
    rig.spawner->StartCoroutine(rig.spawner->ObstacleSpawner(plan));
    EXPECT_EQ(rig.spawner->currentSpawnedLevelData->obstacles.size(), before)
        << "nothing while the flag is clear";
    rig.spawner->canSpawnObstacle = true;
    // No frame is stepped before the count is read, so the placing has to happen inside
    // StartCoroutine itself.
    rig.spawner->StartCoroutine(rig.spawner->ObstacleSpawner(plan));
    const std::size_t placed = rig.spawner->currentSpawnedLevelData->obstacles.size() - before;
    // Three in four of 200 is 150. With independent draws the standard deviation is about 6.1, so
    // limits 20 away on either side leave more than three deviations for chance.
    EXPECT_GT(placed, 130u);
    EXPECT_LT(placed, 170u) << "about 150 of 200";
}

}  // namespace
}  // namespace Vellicor
