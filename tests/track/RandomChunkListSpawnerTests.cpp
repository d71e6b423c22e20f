// The random chunk-list spawner started by the test in a scene over whole
// chunks laid out from the game's content: the drawn list and the level's
// length, levels of one and of no middle chunks, too few templates, and the
// level built three chunks at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "track/ChunkObject.h"
#include "track/ChunkSpawnManager.h"
#include "track/GeneratorRig.h"

namespace Vellicor {
namespace {

// The spawner with four middle templates; its start step runs at Begin.
class ChunkListRig : public Testing::GeneratorRig {
  public:
    // The order of the names matters: a drawn index of 0 to 3 points into the chunks list filled
    // from them. A test can pass a shorter list to leave too few templates to draw from.
    explicit ChunkListRig(std::vector<std::string> middle = {"Brimwold Primary", "Garage Primary",
                                                             "Warehouse Primary",
                                                             "Cafeteria Primary"})
        : GeneratorRig(false) {
        object = world.CreateGameObject("Chunk Spawn Manager");
        // Switched off before the component is added, so the start step cannot run until Begin,
        // when the templates and the saved level are in place.
        object->SetActive(false);
        spawner = object->AddComponent<ChunkSpawnManager>();
        spawner->templates = &assets.templates;
        for (const std::string& name : middle)
            spawner->chunks.push_back(WholeChunk(name));
        spawner->startingChunk = WholeChunk("General Start");
        spawner->endingChunk = WholeChunk("Brimwold End");
    }
    // The saved level, then the start step.
    void Begin(int level) {
        // Written before the object is switched on, because the tests read the list drawn for this
        // level straight after the one step below.
        data->gameData.levelData.currentLevel = level;
        object->SetActive(true);
        world.Step();
    }
    // Length along z from entry to exit, used on the templates themselves to work out a level's
    // expected length.
    static float Extent(const Chunk& chunk) {
        return chunk.exit->position().z - chunk.enter->position().z;
    }

    Platform::GameObject* object = nullptr;
    ChunkSpawnManager* spawner = nullptr;
};

TEST(RandomChunkListSpawner, DrawsOneTemplatePerLevelNumberNeverTwiceInARow) {
    ChunkListRig rig;
    rig.Begin(5);
    const std::vector<int>& drawn = rig.spawner->indexToBeSpawned;
    ASSERT_EQ(drawn.size(), 5u);
    // The starting and ending chunks are not in the drawn list, so their lengths are counted here
    // and the loop adds only the middle ones.
    float expected = ChunkListRig::Extent(*rig.spawner->startingChunk) +
                     ChunkListRig::Extent(*rig.spawner->endingChunk);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_TRUE(drawn[i] >= 0 && drawn[i] < 4);
        if (i > 0) {
            EXPECT_NE(drawn[i], drawn[i - 1]) << i;
        }
        expected += ChunkListRig::Extent(*rig.spawner->chunks[static_cast<std::size_t>(drawn[i])]);
    }
    EXPECT_NEAR(rig.spawner->totalDistance.z, expected, 1e-3f);
}

TEST(RandomChunkListSpawner, ALevelOfOneOrNoMiddleChunks) {
    // Pairs of saved level and expected middle chunks. A negative level counts as none, so -2
    // gives the same track as 0.
    for (const auto& [level, middle] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{-2, 0}}) {
        ChunkListRig rig;
        rig.Begin(level);
        EXPECT_EQ(rig.spawner->indexToBeSpawned.size(), static_cast<std::size_t>(middle));
        rig.spawner->SetBeginningChunk();
        rig.world.Step(5);
        EXPECT_FALSE(rig.spawner->isSpawning) << "level " << level << ": the ending was made";
        // The start and the ending come on top of the middle chunks: level 1 gives three, levels 0
        // and -2 give two.
        EXPECT_EQ(rig.spawner->spawnedChunks.size(), static_cast<std::size_t>(middle + 2));
        EXPECT_EQ(rig.spawner->totalChunkCount, middle);
    }
}

TEST(RandomChunkListSpawner, WithFewerThanTwoTemplatesTheEndingFollowsTheStart) {
    // A single template could not fill level 3 without repeating itself, so the list stays empty
    // and only the start and the ending are made.
    ChunkListRig rig({"Brimwold Primary"});
    rig.Begin(3);
    EXPECT_TRUE(rig.log.Contains("There is no chunk"));
    EXPECT_TRUE(rig.spawner->indexToBeSpawned.empty());
    rig.spawner->SetBeginningChunk();
    rig.world.Step(5);
    ASSERT_EQ(rig.spawner->spawnedChunks.size(), 2u);
    EXPECT_FALSE(rig.spawner->isSpawning);
}

TEST(RandomChunkListSpawner, BuildsTheLevelThreeChunksAtATime) {
    ChunkListRig rig;
    rig.Begin(5);
    rig.spawner->SetBeginningChunk();
    struct Joint {
        Platform::Vector3 enter, exit;
    };
    // Positions are copied as each chunk appears, since early chunks are gone by the time the
    // joints are compared.
    std::vector<Joint> joints;
    for (const Chunk* made : rig.spawner->spawnedChunks)
        joints.push_back({made->enter->position(), made->exit->position()});
    const Chunk* newest = rig.spawner->spawnedChunks.back();
    int mostAlive = 0;
    bool firstGone = false;
    // The id is kept as a plain number, so it can still be compared after the first chunk is gone.
    const std::uint64_t first =
        rig.spawner->spawnedChunks.front()->thisChunkObject->GetInstanceID();
    ASSERT_EQ(rig.spawner->spawnedChunks.size(), 2u) << "the start, and the first made at once";
    const float secondEnd = rig.spawner->spawnedChunks[1]->exit->position().z;
    ASSERT_TRUE(rig.RunTo(rig.spawner->totalDistance.z + 10, 1.0f, [&] {
        const Chunk* back = rig.spawner->spawnedChunks.back();
        if (back != newest) {
            newest = back;
            joints.push_back({back->enter->position(), back->exit->position()});
        }
        // Counts the chunk objects in the world rather than the spawner's list, so one dropped
        // from the list but still alive would show.
        mostAlive = std::max(mostAlive,
                             static_cast<int>(rig.world.FindObjectsOfType<ChunkObject>().size()));
        if (!firstGone &&
            rig.spawner->spawnedChunks.front()->thisChunkObject->GetInstanceID() != first) {
            firstGone = true;
            EXPECT_GT(rig.runnerZ(), secondEnd) << "gone once the runner passed the second's end";
            EXPECT_LT(rig.runnerZ(), secondEnd + 2);
        }
    }));
    EXPECT_TRUE(firstGone);
    EXPECT_EQ(mostAlive, 3);
    // Two joints were noted before the run, so the callback must have added five, one for each new
    // back of the list.
    ASSERT_EQ(joints.size(), 7u) << "the start, five middle chunks and the ending";
    for (std::size_t i = 1; i < joints.size(); ++i)
        EXPECT_LT(Platform::Vector3::Distance(joints[i].enter, joints[i - 1].exit), 1e-3f) << i;
    // The drawn length and the built track must agree, here with a wider tolerance than at the
    // single joints.
    EXPECT_NEAR(joints.back().exit.z, rig.spawner->totalDistance.z, 1e-2f);
}

}  // namespace
}  // namespace Vellicor
