// The track facades: activation once the pool is filled, the tutorial rule,
// the reset, the level copies, the floating-origin shift, the three ways of
// keeping a singleton, and the starting area of the older generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flow/DramaStage.h"
#include "flow/ReferenceManager.h"
#include "platform/animation/Animator.h"
#include "platform/assets/TemplateRegistry.h"
#include "runner/PlayerStatsManager.h"
#include "support/Probe.h"
#include "track/ChunkSpawnManager_V3.h"
#include "track/PlannerRig.h"
#include "track/PoolManager.h"
#include "track/Poolable.h"
#include "track/Segment.h"

namespace Vellicor {
namespace {

using Platform::GameObject;
using Platform::LogLevel;

// How often the probe's object was switched on or off.
int Switches(const Testing::Journal& journal, const char* hook) {
    return static_cast<int>(
        std::count(journal.begin(), journal.end(), std::string("stage.") + hook));
}

// The planner's rig with a small pool (a segment piece and a coin), the
// opening stage with its glass door, and the older generator holding it.
class TrackRig : public Testing::PlannerRig {
  public:
    TrackRig() {
        for (const auto& [name, type, objectName] :
             {std::tuple{"BrimwoldSegment_1", ObjectType::Segment, ObjectName::BrimwoldSegment_1},
              std::tuple{"Coin", ObjectType::Coin, ObjectName::Coin}}) {
            templates.Register({name, false, [type, objectName](GameObject& root) {
                                    auto* poolable = root.AddComponent<Poolable>();
                                    poolable->thisObjectType = type;
                                    poolable->thisObjectName = objectName;
                                }});
        }
        auto dictionary = std::make_shared<PoolDictionary>();
        dictionary->objectDictionary = {
            {ObjectType::Segment, {{ObjectName::BrimwoldSegment_1, {"BrimwoldSegment_1", 2}}}},
            {ObjectType::Coin, {{ObjectName::Coin, {"Coin", 4}}}},
        };
        GameObject* poolObject = world.CreateGameObject("Pool Manager");
        poolObject->SetActive(false);
        pool = poolObject->AddComponent<PoolManager>();
        pool->poolDictionary = dictionary;
        pool->templates = &templates;
        pool->_material = Platform::Material::Shared("_Material");
        poolObject->SetActive(true);

        stage = world.CreateGameObject("Initial Stage");
        stage->SetTag("InitialStage");
        GameObject* door = stage->CreateChild("Glass Door");
        door->SetTag("GlassDoor");
        doorAnimator = door->AddComponent<Platform::Animator>();
        doorAnimator->SetController("Glass Door");
        stage->AddComponent<DramaStage>()->glassDoorAnimator = doorAnimator;
        probe = stage->AddComponent<Testing::Probe>(&journal, "stage");

        stats = world.CreateGameObject("Runner")->AddComponent<PlayerStatsManager>();
        stats->repositionOrigin = 250;

        GameObject* olderObject = world.CreateGameObject("Chunk Spawn Manager");
        olderObject->SetActive(false);
        older = olderObject->AddComponent<ChunkSpawnManager_V3>();
        older->chunkSets = Testing::OneSegmentChunks();
        older->initialBackground = stage;
        olderObject->SetActive(true);
        world.Step();
    }

    // The journal goes before the world that the probe is in.
    ~TrackRig() { probe->journal = nullptr; }

    void FillPool() {
        pool->PreparePool();
        while (!pool->isPoolReady)
            world.Step();
    }

    Platform::TemplateRegistry templates;
    PoolManager* pool = nullptr;
    GameObject* stage = nullptr;
    Platform::Animator* doorAnimator = nullptr;
    Testing::Journal journal;  // the stage's switches
    Testing::Probe* probe = nullptr;
    PlayerStatsManager* stats = nullptr;
    ChunkSpawnManager_V3* older = nullptr;
};

// --- Activation -------------------------------------------------------------------

TEST(SpawnFacade, ActivationBeforeThePoolIsFilledWaitsForItsCallback) {
    TrackRig rig;
    rig.facade->ActivateSpawn();
    EXPECT_FALSE(rig.pool->isPoolReady);
    EXPECT_TRUE(rig.mapper->levelMaps.empty()) << "nothing starts before the pool is filled";
    EXPECT_FALSE(rig.facade->isTutorial);
    int frames = 0;
    while (!rig.pool->isPoolReady && frames++ < 100) {
        EXPECT_TRUE(rig.mapper->levelMaps.empty());
        rig.world.Step();
    }
    // The first run's level 1 is the tutorial; its plan began with the fill's end.
    EXPECT_TRUE(rig.facade->isTutorial);
    ASSERT_EQ(rig.mapper->levelMaps.size(), 1u);
    EXPECT_EQ(rig.mapper->levelMaps[0]->segmentMaps.size(), 1u) << "the opening chunk";
}

TEST(SpawnFacade, ActivationWithThePoolFilledStartsThePlannerInTheCall) {
    TrackRig rig;
    rig.FillPool();
    rig.Save(5, Environment::Garage, 2);
    rig.saved().triggerTutorial = false;
    rig.facade->Reset();  // takes the copies again
    rig.facade->ActivateSpawn();
    EXPECT_FALSE(rig.facade->isTutorial);
    ASSERT_EQ(rig.mapper->levelMaps.size(), 1u);
    EXPECT_EQ(rig.mapper->levelMaps[0]->levelNo, 5);
    EXPECT_EQ(rig.mapper->levelMaps[0]->segmentMaps.size(), 1u);
}

TEST(SpawnFacade, TheTutorialIsLevelOneOrATriggeredLevel) {
    TrackRig rig;
    struct Case {
        int level;
        bool trigger;
        bool tutorial;
    };
    for (const Case c : {Case{1, false, true}, Case{1, true, true}, Case{5, true, true},
                         Case{5, false, false}, Case{2, false, false}}) {
        rig.saved().currentLevel = c.level;
        rig.saved().triggerTutorial = c.trigger;
        EXPECT_EQ(rig.facade->CheckIfTutorial(), c.tutorial)
            << "level " << c.level << ", trigger " << c.trigger;
    }
}

// --- Reset and level copies ----------------------------------------------------------

TEST(SpawnFacade, AResetReturnsEveryPlacedPieceAndClearsTheTrack) {
    TrackRig rig;
    rig.FillPool();
    rig.facade->ActivateSpawn();
    rig.StepUntilIdle();
    ASSERT_EQ(rig.mapper->levelMaps.size(), 2u);

    // A level container under the spawn origin, a segment in it and a coin on it.
    Platform::Transform* level =
        rig.world.CreateGameObject("Level 1", rig.origin->spawnOrigin)->transform();
    Poolable* segment = rig.pool->GetObject(ObjectType::Segment, ObjectName::BrimwoldSegment_1);
    segment->transform()->SetParent(level, false);
    segment->gameObject()->SetActive(true);
    Poolable* coin = rig.pool->GetObject(ObjectType::Coin, ObjectName::Coin);
    coin->transform()->SetParent(segment->transform(), false);
    coin->gameObject()->SetActive(true);
    rig.facade->isStartingAreaSet = rig.facade->isSpawning = rig.facade->levelEndReached = true;
    rig.stage->SetActive(false);
    rig.doorAnimator->Play("Open Close");
    rig.Save(12, Environment::Cafeteria, 4);

    rig.facade->Reset();
    EXPECT_TRUE(segment->isIdle());
    EXPECT_TRUE(coin->isIdle());
    EXPECT_EQ(rig.origin->spawnOrigin->gameObject()->GetComponentInChildren<Poolable>(), nullptr);
    EXPECT_FALSE(rig.facade->isStartingAreaSet || rig.facade->isSpawning ||
                 rig.facade->levelEndReached);
    EXPECT_EQ(rig.facade->currentLevel, 12);
    EXPECT_EQ(rig.facade->lastEnvironment, Environment::Cafeteria);
    EXPECT_EQ(rig.facade->numberOfChunks, 4);
    // The stage is shown again with its door at the start.
    EXPECT_TRUE(rig.stage->activeSelf());
    EXPECT_TRUE(rig.doorAnimator->GetCurrentAnimatorStateInfo().IsName("Closed"));
    // The planner starts over with the saved level at the next activation.
    EXPECT_TRUE(rig.mapper->levelMaps.empty());
    EXPECT_TRUE(rig.mapper->isFirstGeneration);
    EXPECT_EQ(rig.tracker->lastMappedLevel, -1);
    rig.world.Step(10);
    EXPECT_TRUE(rig.mapper->levelMaps.empty()) << "a reset starts no track";
    rig.facade->ActivateSpawn();
    EXPECT_EQ(rig.mapper->levelMaps.at(0)->levelNo, 12);
}

TEST(SpawnFacade, TheLevelCopiesAreTakenAtStartAndResetOnly) {
    TrackRig rig;
    EXPECT_EQ(rig.facade->m_LevelData, &rig.saved());
    EXPECT_EQ(rig.facade->currentLevel, 1);
    EXPECT_EQ(rig.facade->perChunkLength, 300);
    rig.facade->levelEndReached = true;
    rig.facade->UpdateLevelData();  // saves the next level
    EXPECT_FALSE(rig.facade->levelEndReached);
    ASSERT_EQ(rig.saved().currentLevel, 2);
    EXPECT_EQ(rig.facade->currentLevel, 1) << "the level at which the run began";
    EXPECT_EQ(rig.facade->lastEnvironment, Environment::Tutorial);
    rig.facade->Reset();
    EXPECT_EQ(rig.facade->currentLevel, 2);
    EXPECT_EQ(rig.facade->lastEnvironment, rig.saved().lastEnvironment);
}

// --- Floating origin and the starting area ---------------------------------------

TEST(StartingArea, TheFirstMenuShowsItAfreshAndEveryShiftHidesItAndLowersTheOffset) {
    TrackRig rig;
    EXPECT_EQ(rig.older->spawnManager, rig.facade);
    EXPECT_EQ(rig.older->spawnOffset, 250);
    const int enables = Switches(rig.journal, "OnEnable");
    rig.older->ResetStartingArea();
    EXPECT_EQ(Switches(rig.journal, "OnEnable"), enables + 1);
    EXPECT_EQ(Switches(rig.journal, "OnDisable"), 1);
    EXPECT_TRUE(rig.stage->activeSelf());

    // A piece of the older generator goes back with the world.
    GameObject* piece = rig.world.CreateGameObject("Older Segment");
    piece->transform()->SetPosition(Platform::Vector3(0.0f, 0.0f, 150.0f));
    rig.older->spawnedSegments.push_back(piece->AddComponent<Segment>());
    rig.stats->repositionLimit = 100;
    rig.facade->ReositionSpawn();
    EXPECT_FALSE(rig.stage->activeSelf());
    rig.facade->ReositionSpawn();
    rig.facade->ReositionSpawn();
    EXPECT_FALSE(rig.stage->activeSelf());
    EXPECT_EQ(rig.older->spawnOffset, 250 - 300);
    EXPECT_FLOAT_EQ(piece->transform()->position().z, -150);
    rig.older->ResetStartingArea();
    EXPECT_TRUE(rig.stage->activeSelf());

    // Without a starting area both steps do the rest.
    rig.older->initialBackground = nullptr;
    rig.older->ResetStartingArea();
    rig.facade->ReositionSpawn();
    EXPECT_EQ(rig.older->spawnOffset, 250 - 400);
    EXPECT_EQ(rig.log.Count(LogLevel::Error), 0);
}

TEST(StartingArea, ChunkSetsAreKeyedByTheirEnvironmentAndASecondSetStopsTheLoading) {
    Testing::LogRecorder log;
    Platform::World world;
    const auto load = [&](std::vector<Testing::ChunkSetPtr> sets) {
        GameObject* object = world.CreateGameObject("Chunk Spawn Manager");
        object->SetActive(false);
        auto* older = object->AddComponent<ChunkSpawnManager_V3>();
        older->chunkSets = std::move(sets);
        object->SetActive(true);
        return older;
    };
    std::vector<Testing::ChunkSetPtr> sets = Testing::OneSegmentChunks();
    std::reverse(sets.begin(), sets.end());
    const ChunkSet::Dictionary& all = load(sets)->chunkSetsDictionary;
    ASSERT_EQ(all.size(), 6u);
    for (const auto& [environment, set] : all)
        EXPECT_EQ(set->environment, environment);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // General, Garage, a second Garage, Cafeteria: the last two stay out.
    const std::vector<Testing::ChunkSetPtr> twice{
        sets[5], sets[2], Testing::MakeChunkSet(Environment::Garage, {}), sets[0]};
    ASSERT_EQ(sets[2]->environment, Environment::Garage);
    const ChunkSet::Dictionary& some = load(twice)->chunkSetsDictionary;
    EXPECT_EQ(some.size(), 2u);
    EXPECT_EQ(some.at(Environment::Garage), sets[2]);
    EXPECT_FALSE(some.contains(Environment::Cafeteria));
    EXPECT_TRUE(log.Contains("a second set for Garage")) << log.AllText();
}

// --- Singletons and the shared generator -------------------------------------------

TEST(SpawnFacade, ASecondCopyReplacesTheFacadeAndLeavesTheOtherHoldersInPlace) {
    TrackRig rig;
    GameObject* references = rig.world.CreateGameObject("Reference Manager");
    auto* firstReferences = references->AddComponent<ReferenceManager>();

    GameObject* copy = rig.world.CreateGameObject("Second Track");
    auto* facade = copy->AddComponent<SpawnManager_V2>();
    copy->AddComponent<SpawnManager_V4>();
    copy->AddComponent<ChunkSpawnManager_V4>();
    copy->AddComponent<DramaStage>();
    auto* older = copy->AddComponent<ChunkSpawnManager_V3>();
    EXPECT_EQ(SpawnManager_V2::instance, facade);
    EXPECT_EQ(ChunkSpawnManager_V3::instance, older);
    EXPECT_EQ(SpawnManager_V4::instance, rig.origin);
    EXPECT_EQ(ChunkSpawnManager_V4::instance, rig.coordinator);
    EXPECT_EQ(DramaStage::instance, rig.stage->GetComponent<DramaStage>());

    GameObject* secondReferences = rig.world.CreateGameObject("Reference Manager");
    secondReferences->AddComponent<ReferenceManager>();
    EXPECT_TRUE(secondReferences->isDestroyed());
    EXPECT_EQ(ReferenceManager::instance, firstReferences);
}

TEST(SpawnFacade, TheFacadesReseedTheSharedGeneratorFromTheLocalClock) {
    TrackRig rig;
    const auto low = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(Platform::Clock::Now().ticks)));
    Platform::Random::InitState(low);
    const Platform::Random::State seeded = Platform::Random::state();

    Platform::Random::InitState(99);
    GameObject* copy = rig.world.CreateGameObject("Second Track");
    copy->AddComponent<SpawnManager_V4>();  // in its creation step
    EXPECT_EQ(Platform::Random::state().w, seeded.w);
    Platform::Random::InitState(99);
    copy->AddComponent<SpawnManager_V2>();
    rig.world.Step();  // in its start step
    EXPECT_EQ(Platform::Random::state().w, seeded.w);
}

}  // namespace
}  // namespace Vellicor
