// The zone-chain chunk spawner started by the test in a scene over whole
// chunks laid out from the game's content: the planning pass by level parity,
// the tutorial's pass, a chunk count of 0 or less, the three chunks alive, the
// level end once, and the wait for a later pass.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/EnumNames.h"
#include "progress/Levels.h"
#include "track/ChunkObject.h"
#include "track/ChunkSpawnManage_V2.h"
#include "track/GeneratorRig.h"

namespace Vellicor {

// The test library finds this printer by argument-dependent lookup, which doesn't see into the
// unnamed namespace below, so it has to stand outside. Failed comparisons then show zone names
// instead of raw values.
void PrintTo(Zones zone, std::ostream* out) {
    *out << Platform::NameOf(zone);
}

namespace {

// The spawner with a template per older zone, made from the content's chunks.
class ZoneChainRig : public Testing::GeneratorRig {
  public:
    ZoneChainRig() : GeneratorRig(false) {
        world.CreateGameObject("Levels")->AddComponent<Levels>()->sequence =
            assets.content.levelInterestSequence;
        Platform::GameObject* object = world.CreateGameObject("Chunk Spawn Manager");
        // Kept inactive while its fields are filled, so the spawner first becomes active with its
        // templates, zone lists and emergency chunk in place. The step after activation runs its
        // start.
        object->SetActive(false);
        spawner = object->AddComponent<ChunkSpawnManage_V2>();
        spawner->templates = &assets.templates;
        // Each zone gets exactly one template, so a pick from a zone's list has one possible
        // outcome and the tests can compare whole passes. Several zones may share the same content
        // chunk, as the three starting zones do.
        const std::pair<Zones, const char*> zones[] = {
            {Zones::ExecutiveStartingChunk, "General Start"},
            {Zones::GarageStartingChunk, "General Start"},
            {Zones::WarehouseStartingChunk, "General Start"},
            {Zones::Tutorial, "Tutorial Primary"},
            {Zones::Executive, "Brimwold Primary"},
            {Zones::ExecutiveEnding, "Brimwold End"},
            {Zones::ExecutiveToGarage, "General Stairs Down"},
            {Zones::Garage, "Garage Primary"},
            {Zones::GarageEnding, "Garage End"},
            {Zones::GarageToExecutive, "General Stairs Up"},
            {Zones::Warehouse, "Warehouse Primary"},
            {Zones::WarehouseEndingChunk, "Warehouse End"},
        };
        for (const auto& [zone, name] : zones)
            spawner->zoneChunks[zone] = {WholeChunk(name, zone)};
        spawner->emergencyChunk = WholeChunk("Brimwold Primary", Zones::Executive);
        object->SetActive(true);
        world.Step();
    }
    // Writes straight into the loaded save. Call it before SetBeginningChunk, which plans the pass
    // from these values; leaving out the last argument also clears the tutorial flag.
    void Save(int level, Zones lastZone, int chunks, bool tutorial = false) {
        LevelData& saved = data->gameData.levelData;
        saved.currentLevel = level;
        saved.lastZone = lastZone;
        saved.numberOfChunks = chunks;
        saved.triggerTutorial = tutorial;
    }
    // The zones of the pass, the chunks the spawner has already made of it included.
    std::vector<Zones> Planned() const {
        std::vector<Zones> zones;
        // Index 0 is the starting chunk, which isn't part of the pass. Chunks already made come
        // before those still waiting, so the result is in running order as long as the starting
        // chunk is still first in the list.
        for (std::size_t i = 1; i < spawner->spawnedChunks.size(); ++i)
            zones.push_back(spawner->spawnedChunks[i].cZone);
        for (const auto& entry : spawner->tobeSpawnedChunks)
            zones.push_back(entry.cZone);
        return zones;
    }
    // Counts what exists in the world, not what the spawner lists, so a chunk dropped from its
    // list but never destroyed would still show up.
    int ChunksAlive() const {
        return static_cast<int>(world.FindObjectsOfType<ChunkObject>().size());
    }

    ChunkSpawnManage_V2* spawner = nullptr;
};

// A pass is the main chunks, the ending, and then the zone the next level opens with. From
// Executive, even level 4 closes with the stairway to the garage, while odd level 5 stays in
// Executive.
TEST(ZoneChainChunkSpawner, APassClosesWithTheNextLevelsFirstZoneByParity) {
    using Z = Zones;
    const struct {
        int level;
        int chunks;
        std::vector<Z> pass;
    } rows[] = {
        {4,
         3,
         {Z::Executive, Z::Executive, Z::Executive, Z::ExecutiveEnding, Z::ExecutiveToGarage}},
        {5, 3, {Z::Executive, Z::Executive, Z::Executive, Z::ExecutiveEnding, Z::Executive}},
        // A chunk count of 0 or less: the one main chunk the start brings, then the ending.
        {4, 0, {Z::Executive, Z::ExecutiveEnding, Z::ExecutiveToGarage}},
        {5, -2, {Z::Executive, Z::ExecutiveEnding, Z::Executive}},
    };
    for (const auto& row : rows) {
        ZoneChainRig rig;
        rig.Save(row.level, Z::Executive, row.chunks);
        rig.spawner->SetBeginningChunk();
        EXPECT_EQ(rig.Planned(), row.pass) << "level " << row.level << ", " << row.chunks;
        EXPECT_FALSE(rig.spawner->populating);
        // Counts below 1 are raised to 1, so the row with -2 plans for one chunk.
        EXPECT_EQ(rig.spawner->totatChunkCount, std::max(row.chunks, 1));
        const std::vector<float>& ends = rig.spawner->cumulativeDistance;
        ASSERT_EQ(ends.size(), row.pass.size() + 1);
        // The list has one end per chunk, the starting chunk included. For the first row that is
        // six ends, and index 6 - 3 = 3 is the end of the third main chunk, where the ending chunk
        // begins.
        EXPECT_FLOAT_EQ(rig.spawner->totalLevelDistance, ends[ends.size() - 3])
            << "the bar ends where the ending chunk begins";
    }
}

// The saved count of 3 doesn't lengthen this pass: it is the tutorial chunk, the ending and one
// reserved zone. That zone follows the saved last zone, so a player who was in the garage is led
// back to it by the stairway.
TEST(ZoneChainChunkSpawner, TheTutorialsPassLeadsToTheReservedZone) {
    for (const auto& [lastZone, reserved] : {std::pair{Zones::Executive, Zones::Executive},
                                             std::pair{Zones::Garage, Zones::ExecutiveToGarage}}) {
        ZoneChainRig rig;
        rig.Save(3, lastZone, 3, true);
        rig.spawner->SetBeginningChunk();
        EXPECT_TRUE(rig.facade->isTutorial);
        EXPECT_EQ(rig.Planned(),
                  (std::vector<Zones>{Zones::Tutorial, Zones::ExecutiveEnding, reserved}))
            << Platform::NameOf(lastZone);
    }
}

TEST(ZoneChainChunkSpawner, AChainWithoutASuccessorEndsThePassWithNothingAdded) {
    ZoneChainRig rig;
    rig.Save(4, Zones::Executive, 3);
    rig.spawner->SetBeginningChunk();
    // The size is kept before the extra call, so the test shows that the call adds nothing as well
    // as logging the end of the pass.
    const std::size_t planned = rig.spawner->tobeSpawnedChunks.size();
    // The stairway that closed the pass has no successor outside a new level.
    rig.spawner->PopulateToBeSpawnedChunks();
    EXPECT_EQ(rig.spawner->tobeSpawnedChunks.size(), planned);
    EXPECT_TRUE(rig.log.Contains("the pass ends"));
    // A zone without templates gives the emergency chunk.
    rig.spawner->zoneChunks.erase(Zones::Executive);
    EXPECT_EQ(rig.spawner->GetChunkFromZone(Zones::Executive), rig.spawner->emergencyChunk);
    // No entry of a zone's list was picked, so the index is -1.
    EXPECT_EQ(rig.spawner->lastSpawnedIndexFromDictionary, -1);
}

// The callback given to RunTo watches the spawner during the run and gathers how many chunks were
// made, how many existed at once and where the level end was first seen. The checks follow once
// the run is over.
TEST(ZoneChainChunkSpawner, BuildsTheLevelThreeChunksAtATimeAndEndsItOnce) {
    ZoneChainRig rig;
    rig.Save(4, Zones::Executive, 3);
    rig.spawner->SetBeginningChunk();
    // Index 0 is the starting chunk, 1 to 3 are the main chunks, 4 is the ending and 5 the
    // stairway.
    const float ending = rig.spawner->cumulativeDistance[4];  // the ExecutiveEnding's end
    // Starts from the chunks the beginning has already made; later ones are counted by a change of
    // the newest chunk. That is exact only while at most one chunk appears between two calls.
    int made = static_cast<int>(rig.spawner->spawnedChunks.size());
    const Chunk* newest = rig.spawner->spawnedChunks.back().chunk;
    int mostAlive = 0;
    bool ended = false;
    float endedAt = 0;
    ASSERT_TRUE(rig.RunTo(ending + 200, 1.0f, [&] {
        if (rig.spawner->spawnedChunks.back().chunk != newest) {
            newest = rig.spawner->spawnedChunks.back().chunk;
            ++made;
        }
        mostAlive = std::max(mostAlive, rig.ChunksAlive());
        // Only the first sighting is kept, so a trigger that stays set can't overwrite the
        // position where the level ended.
        if (rig.spawner->triggerLevelEnd && !ended) {
            ended = true;
            endedAt = rig.runnerZ();
        }
    }));
    EXPECT_EQ(made, 6) << "the start and the pass of five";
    EXPECT_EQ(mostAlive, 3);
    ASSERT_TRUE(ended);
    EXPECT_LT(std::abs(ending - endedAt), 20.0f);
    // The saved level was 4, so a second level end during the run would leave 6 here.
    EXPECT_EQ(rig.data->gameData.levelData.currentLevel, 5) << "advanced once";
    EXPECT_EQ(rig.data->gameData.levelData.lastZone, Zones::ExecutiveToGarage);
    EXPECT_TRUE(rig.spawner->isSpawning) << "the plan is spent: it waits";
}

// Runs two passes back to back and records where each chunk enters and exits, so the joint between
// the passes is checked in the same way as those inside them.
TEST(ZoneChainChunkSpawner, EachChunkEntersOnThePreviousExitAndALaterPassIsPlaced) {
    ZoneChainRig rig;
    rig.Save(4, Zones::Executive, 3);
    rig.spawner->SetBeginningChunk();
    // Positions are stored as values because only a few chunks are alive at a time, and the early
    // ones are gone by the time the joints are compared.
    struct Joint {
        Platform::Vector3 enter, exit;
    };
    const Chunk* start = rig.spawner->spawnedChunks.front().chunk;
    std::vector<Joint> joints = {{start->enter->position(), start->exit->position()}};
    // Null, so the first call of note records the chunk that follows the start.
    const Chunk* newest = nullptr;
    const auto note = [&] {
        const Chunk* back = rig.spawner->spawnedChunks.back().chunk;
        if (back != newest) {
            newest = back;
            joints.push_back({back->enter->position(), back->exit->position()});
        }
    };
    note();
    // Far enough to use up the first pass; the two assertions below confirm that the plan is empty
    // and the level has advanced before the next pass is requested.
    ASSERT_TRUE(rig.RunTo(1700, 2.0f, note));
    ASSERT_TRUE(rig.spawner->tobeSpawnedChunks.empty());
    ASSERT_EQ(rig.data->gameData.levelData.currentLevel, 5);
    rig.data->gameData.levelData.numberOfChunks = 3;  // as the factors would have it
    rig.spawner->ContinueLevelSpawn();
    std::vector<Zones> pass;
    for (const auto& entry : rig.spawner->tobeSpawnedChunks)
        pass.push_back(entry.cZone);
    // A count of 3 gives two main chunks here, where the first pass had three, because one of
    // those was the chunk that the start itself brings. The stairway saved as the last zone makes
    // this pass a garage one.
    EXPECT_EQ(pass, (std::vector<Zones>{Zones::Garage, Zones::Garage, Zones::GarageEnding,
                                        Zones::Garage}))
        << "a new level from the stairway: the saved level is now odd";
    ASSERT_TRUE(rig.RunTo(2600, 2.0f, note));
    EXPECT_TRUE(rig.spawner->tobeSpawnedChunks.empty());
    // One starting chunk, five from the first pass and four from the second. The count also shows
    // that note missed none of them.
    ASSERT_EQ(joints.size(), 10u);
    for (std::size_t i = 1; i < joints.size(); ++i)
        EXPECT_LT(Platform::Vector3::Distance(joints[i].enter, joints[i - 1].exit), 1e-3f) << i;
    // The height is read at the last exit, so the garage chunks placed after the stairway must
    // have stayed on the lower floor.
    EXPECT_LT(joints.back().exit.y, -1.0f) << "down the stairway to the garage";
}

}  // namespace
}  // namespace Vellicor
