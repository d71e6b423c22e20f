/*
 * Builds track content in code and runs the level planner on it in a private world, so that
 * planning tests give the same result on each run. The Make helpers nest from segment to chunk to
 * chunk set, and OneSegmentChunks uses them for the rig's default content. PlannerRig then creates
 * the managers, hands them content, sequence and weights before they wake, and steps the world
 * once. A test sets the save through Save or saved(), starts a plan through the exposed components
 * and calls StepUntilIdle. The data path, the clock, the tier weights and the random state are
 * shared by the whole process, so two rigs must not live at once.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flow/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "progress/GameDataManager.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawnMapper.h"
#include "track/ChunkSpawnProgressTracker.h"
#include "track/EnvironmentSelector.h"
#include "track/PatternManager.h"
#include "track/SpawnManager_V2.h"
#include "track/SpawnManager_V4.h"

namespace Testing {

// --- Content built in code -----------------------------------------------------

using SegmentPtr = std::shared_ptr<const Vellicor::SegmentTemplateData>;
using ChunkPtr = std::shared_ptr<const Vellicor::Chunk>;
using ChunkSetPtr = std::shared_ptr<const Vellicor::ChunkSet>;

// A straight segment template, Enter at the origin and Exit `length` ahead.
inline std::shared_ptr<Vellicor::SegmentTemplateData> MakeSegment(Vellicor::ObjectName name,
                                                                  float length) {
    // The result is not const, unlike what the other builders return, so a test can still adjust
    // the template before it goes into a chunk.
    auto segment = std::make_shared<Vellicor::SegmentTemplateData>();
    segment->name = std::string(Platform::NameOf(name));
    segment->objectName = name;
    segment->segmentLength = length;
    segment->exit = Platform::Vector3(0.0f, 0.0f, length);
    // Mid lies halfway along the straight line: a length of 100 puts exit at z = 100 and mid at z
    // = 50.
    segment->mid = Platform::Vector3(0.0f, 0.0f, length / 2);
    return segment;
}

// The map's keys are passed on unchanged, each with its list of candidate segments. Both records
// are filled before they are returned as const, after which callers can share but not alter them.
inline ChunkPtr MakeChunk(Vellicor::SpawnType spawnType,
                          std::map<int, std::vector<SegmentPtr>> segmentsByKey) {
    auto segments = std::make_shared<Vellicor::ChunkSegments>();
    segments->segmentsDictionary = std::move(segmentsByKey);
    auto chunk = std::make_shared<Vellicor::Chunk>();
    chunk->spawnType = spawnType;
    chunk->chunkSegments = segments;
    return chunk;
}

inline ChunkSetPtr MakeChunkSet(Vellicor::Environment environment,
                                std::map<Vellicor::Zone, std::vector<ChunkPtr>> zoneChunks) {
    auto set = std::make_shared<Vellicor::ChunkSet>();
    set->environment = environment;
    set->zoneChunks = std::move(zoneChunks);
    return set;
}

// Every chunk of one segment, so that a plan's segments count its chunks:
// General with the opening (50) and both stairways (30), every other
// environment with a Primary (100) and an End (40) chunk.
inline std::vector<ChunkSetPtr> OneSegmentChunks() {
    using Vellicor::Environment;
    using Vellicor::ObjectName;
    using Vellicor::SpawnType;
    using Vellicor::Zone;
    // Each call makes a new chunk with a single segment under key 0, so no two zones share a chunk
    // even when the name and length are equal.
    const auto one = [](ObjectName name, float length) {
        return std::vector<ChunkPtr>{
            MakeChunk(SpawnType::Sequence, {{0, {MakeSegment(name, length)}}})};
    };
    // General holds only the opening and the stairways; it has no Primary or End zone, so a level
    // can't be filled from it alone.
    std::vector<ChunkSetPtr> sets{
        MakeChunkSet(Environment::General,
                     {{Zone::Start, one(ObjectName::BrimwoldInitialSegment, 50)},
                      {Zone::AscendingTransition, one(ObjectName::AscendingSegment, 30)},
                      {Zone::DescendingTransition, one(ObjectName::DescendingSegment, 30)}})};
    const std::pair<Environment, ObjectName> levels[] = {
        {Environment::Tutorial, ObjectName::TutorialSegment_1},
        {Environment::Brimwold, ObjectName::BrimwoldSegment_1},
        {Environment::Garage, ObjectName::GarageSegment_1},
        {Environment::Warehouse, ObjectName::WarehouseSegment_1},
        {Environment::Cafeteria, ObjectName::CafeteriaSegment_1},
    };
    // The five sets differ in their Primary segment only. All of them end with
    // BrimwoldEndingSegment, so that name in a plan does not tell which environment it belongs to.
    for (const auto& [environment, name] : levels) {
        sets.push_back(
            MakeChunkSet(environment, {{Zone::Primary, one(name, 100)},
                                       {Zone::End, one(ObjectName::BrimwoldEndingSegment, 40)}}));
    }
    return sets;
}

inline std::shared_ptr<const LevelInterestSequence> Factors(std::vector<int> factors) {
    auto sequence = std::make_shared<LevelInterestSequence>();
    sequence->levelInterestFactor = std::move(factors);
    return sequence;
}

// Maps a tier number to the environments it may give and their percentages. The numbers are stored
// as passed, with no check that a tier adds up to 100.
inline std::shared_ptr<const Vellicor::LTEP> Weights(
    std::map<int, std::vector<Vellicor::EnvironmentPercentage>> tiers) {
    auto ltep = std::make_shared<Vellicor::LTEP>();
    ltep->ltepDictionary = std::move(tiers);
    return ltep;
}

// --- The rig ---------------------------------------------------------------------

/*
 * The track's scene object (the facades, the coordinator, the mapper and the
 * tracker) with the save, the pattern converters and a game manager whose
 * state machine stays off, in a fresh world with a fixed clock and its own
 * data folder. The content and the tier weights are the test's; a first-run
 * save supplies the level data. Stepped frame by frame.
 */
class PlannerRig {
  public:
    // By default tiers 1 to 4 each list Brimwold alone at 100, which leaves no other environment
    // to draw. Tests about the choice of environment must pass their own weights.
    explicit PlannerRig(std::vector<ChunkSetPtr> chunkSets = OneSegmentChunks(),
                        std::shared_ptr<const LevelInterestSequence> sequence = Factors({2, 3, 3,
                                                                                         4}),
                        std::shared_ptr<const Vellicor::LTEP> weights =
                            Weights({{1, {{Vellicor::Environment::Brimwold, 100}}},
                                     {2, {{Vellicor::Environment::Brimwold, 100}}},
                                     {3, {{Vellicor::Environment::Brimwold, 100}}},
                                     {4, {{Vellicor::Environment::Brimwold, 100}}}})) {
        // Path and clock are set before any manager exists, so that loading the save and reading
        // the time during start-up already use the test's folder and date.
        Platform::DataFolder::SetPath(folder.path());
        Platform::Clock::SetFixed(
            Platform::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));
        // The weights are a static member that outlives the rig, so the old value is kept for the
        // destructor to put back.
        previousWeights_ = Vellicor::EnvironmentSelector::lTEP;
        Vellicor::EnvironmentSelector::lTEP = std::move(weights);

        gm = world.CreateGameObject("Game Manager")->AddComponent<Vellicor::GameManager>();
        gm->SetEnabled(false);  // its flags only: no state machine
        data =
            world.CreateGameObject("Game Data Manager")->AddComponent<Vellicor::GameDataManager>();
        Platform::GameObject* patterns = world.CreateGameObject("Pattern Manager");
        // Components on an inactive object don't wake yet. Switching the object off first lets the
        // collection be assigned before PatternManager starts; added to an active object, it would
        // wake without one.
        patterns->SetActive(false);
        patterns->AddComponent<Vellicor::PatternManager>()->collection =
            std::make_shared<Vellicor::PatternCollection>();
        patterns->SetActive(true);

        spawnObject = world.CreateGameObject("Spawn Manager");
        // The same order matters here: all five components are added and given their content while
        // the object is off, then they wake together and can find one another.
        spawnObject->SetActive(false);
        facade = spawnObject->AddComponent<Vellicor::SpawnManager_V2>();
        origin = spawnObject->AddComponent<Vellicor::SpawnManager_V4>();
        coordinator = spawnObject->AddComponent<Vellicor::ChunkSpawnManager_V4>();
        coordinator->sequence = std::move(sequence);
        mapper = spawnObject->AddComponent<Vellicor::ChunkSpawnMapper>();
        mapper->chunkSets = std::move(chunkSets);
        tracker = spawnObject->AddComponent<Vellicor::ChunkSpawnProgressTracker>();
        spawnObject->SetActive(true);
        world.Step();  // the start steps
        // Seeding comes after the start step, so any random draws made during start-up don't shift
        // the sequence a test sees.
        Platform::Random::InitState(7);
    }
    // The body runs before the members are destroyed, so the shared settings are restored while
    // the world and the folder still exist.
    ~PlannerRig() {
        Vellicor::EnvironmentSelector::lTEP = previousWeights_;
        Platform::Clock::UseSystemClock();
        Platform::DataFolder::ResetPath();
    }
    // A copy would hold the same component pointers and restore the shared settings a second time,
    // so copying is ruled out.
    PlannerRig(const PlannerRig&) = delete;
    PlannerRig& operator=(const PlannerRig&) = delete;

    Vellicor::LevelData& saved() { return data->gameData.levelData; }
    // The level the next first plan of a run continues.
    void Save(int level, Vellicor::Environment environment, int numberOfChunks) {
        saved().currentLevel = level;
        saved().lastEnvironment = environment;
        saved().numberOfChunks = numberOfChunks;
    }

    // Steps until the mapper has no plan being built; the frames it took.
    int StepUntilIdle(int limit = 1000) {
        // Gives 0 when there is no plan or it is not in the Generating state. A result equal to
        // the limit usually means the plan never finished, so tests should check the state as
        // well; the limit keeps a stuck plan from hanging the run.
        int frames = 0;
        while (frames < limit && mapper->currentLevelMap &&
               mapper->currentLevelMap->state == Vellicor::LevelMapState::Generating) {
            world.Step();
            ++frames;
        }
        return frames;
    }

    // Members are destroyed in reverse order, so the world goes first, while the folder its
    // managers use and the log are still there. Keep log and folder declared above world.
    LogRecorder log;
    TemporaryFolder folder;
    Platform::World world;
    // The raw pointers below belong to the world and are valid only as long as their objects live
    // in it.
    Vellicor::GameManager* gm = nullptr;
    Vellicor::GameDataManager* data = nullptr;
    Platform::GameObject* spawnObject = nullptr;
    Vellicor::SpawnManager_V2* facade = nullptr;
    Vellicor::SpawnManager_V4* origin = nullptr;
    Vellicor::ChunkSpawnManager_V4* coordinator = nullptr;
    Vellicor::ChunkSpawnMapper* mapper = nullptr;
    Vellicor::ChunkSpawnProgressTracker* tracker = nullptr;

  private:
    std::shared_ptr<const Vellicor::LTEP> previousWeights_;
};

}  // namespace Testing
