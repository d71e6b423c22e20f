#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/SegmentTemplates.h"
#include "track/ChunkSpawner.h"
#include "track/MovingObstacleV2.h"
#include "track/PlannerRig.h"
#include "track/PoolManager.h"
#include "track/Poolable.h"
#include "track/Segment.h"

namespace Testing {

// --- Content built in code -----------------------------------------------------

// An object laid out in a segment template, directly under its root.
inline Vellicor::PoolObject Laid(Vellicor::ObjectType type, Vellicor::ObjectName name,
                                 Platform::Vector3 position) {
    Vellicor::PoolObject object;
    object.objectType = type;
    object.objectName = name;
    object.position = position;
    object.distanceFromEntrance = position.magnitude();
    return object;
}

// A straight segment template holding `objects` (nearest to Enter first).
inline SegmentPtr SegmentWith(Vellicor::ObjectName name, float length,
                              std::vector<Vellicor::PoolObject> objects = {}) {
    auto segment = MakeSegment(name, length);
    segment->floor.push_back({Platform::Vector3(0.0f, -0.5f, length / 2),
                              Platform::Vector3(9.0f, 1.0f, length), Platform::Vector3::zero});
    std::stable_sort(objects.begin(), objects.end(), &Vellicor::Segment::SortEnlistedObjects);
    segment->sortedPoolObjects = std::move(objects);
    return segment;
}

// Per environment and zone, the segments of that zone's one Sequence chunk,
// in key order.
using Layout = std::map<Vellicor::Environment, std::map<Vellicor::Zone, std::vector<SegmentPtr>>>;

inline std::vector<ChunkSetPtr> ChunkSetsOf(const Layout& layout) {
    std::vector<ChunkSetPtr> sets;
    for (const auto& [environment, zones] : layout) {
        std::map<Vellicor::Zone, std::vector<ChunkPtr>> zoneChunks;
        for (const auto& [zone, segments] : zones) {
            std::map<int, std::vector<SegmentPtr>> keys;
            for (std::size_t i = 0; i < segments.size(); ++i)
                keys[static_cast<int>(i)] = {segments[i]};
            zoneChunks[zone] = {MakeChunk(Vellicor::SpawnType::Sequence, std::move(keys))};
        }
        sets.push_back(MakeChunkSet(environment, std::move(zoneChunks)));
    }
    return sets;
}

// Every level one main chunk, whatever its number.
inline std::shared_ptr<const LevelInterestSequence> OneChunkPerLevel() {
    return Factors(std::vector<int>(1000, 1));
}

// --- The rig ---------------------------------------------------------------------

/*
 * The planner's rig with the spawner beside the mapper, a pool of the
 * content's segments (built as the game builds them) and plain pieces for
 * their objects, and a runner whose position the test sets. Levels continue
 * from the save the test writes; stepped frame by frame.
 */
class SpawnerRig : public PlannerRig {
  public:
    using ObjectType = Vellicor::ObjectType;
    using ObjectName = Vellicor::ObjectName;

    explicit SpawnerRig(const Layout& layout, int quantity = 4,
                        std::shared_ptr<const LevelInterestSequence> factors = OneChunkPerLevel(),
                        std::shared_ptr<const Vellicor::LTEP> weights =
                            Weights({{1, {{Vellicor::Environment::Brimwold, 100}}},
                                     {2, {{Vellicor::Environment::Brimwold, 100}}},
                                     {3, {{Vellicor::Environment::Brimwold, 100}}},
                                     {4, {{Vellicor::Environment::Brimwold, 100}}}}))
        : PlannerRig(ChunkSetsOf(layout), std::move(factors), std::move(weights)) {
        dictionary = std::make_shared<Vellicor::PoolDictionary>();
        for (const auto& [environment, zones] : layout) {
            for (const auto& [zone, segments] : zones) {
                for (const SegmentPtr& segment : segments)
                    AddSegment(segment, quantity);
            }
        }
        Platform::GameObject* poolObject = world.CreateGameObject("Pool Manager");
        poolObject->SetActive(false);
        pool = poolObject->AddComponent<Vellicor::PoolManager>();
        pool->poolDictionary = dictionary;
        pool->templates = &templates;
        pool->_material = Platform::Material::Shared("_Material");
        poolObject->SetActive(true);

        runner = world.CreateGameObject("Runner");
        stats = runner->AddComponent<Vellicor::PlayerStatsManager>();
        spawner = spawnObject->AddComponent<Vellicor::ChunkSpawner>();
        pool->PreparePool();
        while (!pool->isPoolReady)
            world.Step();
        Save(22, Vellicor::Environment::Brimwold, 1);  // past the fixed levels
    }

    // Starts the track from the save.
    void Activate() { facade->ActivateSpawn(); }
    void SetRunnerZ(float z) { runner->transform()->SetPosition(Platform::Vector3(0.0f, 0.0f, z)); }
    float runnerZ() const { return runner->transform()->position().z; }
    // Frames until one more fixed step, and with it one more pass, has run.
    void StepFixed() {
        const std::int64_t target = world.fixedStepCount() + 1;
        while (world.fixedStepCount() < target)
            world.Step();
    }
    // Moves the runner `perFrame` further each frame until it passes `z`,
    // calling `afterFrame` after each frame.
    template <class AfterFrame>
    void RunTo(float z, float perFrame, AfterFrame afterFrame) {
        while (runnerZ() < z) {
            SetRunnerZ(runnerZ() + perFrame);
            world.Step();
            afterFrame();
        }
    }
    void RunTo(float z, float perFrame) {
        RunTo(z, perFrame, [] {});
    }

    // Every segment standing, level by level, oldest first.
    std::vector<Vellicor::Poolable*> StandingSegments() const {
        std::vector<Vellicor::Poolable*> all;
        for (const auto& level : spawner->spawnedLevelDatas)
            all.insert(all.end(), level->segments.begin(), level->segments.end());
        return all;
    }
    // Every object listed by the level records, whatever its kind.
    std::vector<Vellicor::Poolable*> ListedObjects() const {
        std::vector<Vellicor::Poolable*> all;
        for (const auto& level : spawner->spawnedLevelDatas) {
            for (const auto* list : {&level->obstacles, &level->dynamicObstacles, &level->coins,
                                     &level->powerUps, &level->letters, &level->others})
                all.insert(all.end(), list->begin(), list->end());
        }
        return all;
    }
    // Pieces of the pool that are not idle.
    int PiecesOut() const {
        int out = 0;
        for (const Vellicor::Poolable* piece : world.FindObjectsOfType<Vellicor::Poolable>(true))
            out += piece->isIdle() ? 0 : 1;
        return out;
    }
    static Vellicor::Segment* SegmentOf(Vellicor::Poolable* piece) {
        return piece->GetComponent<Vellicor::Segment>();
    }

    Platform::TemplateRegistry templates;
    std::shared_ptr<Vellicor::PoolDictionary> dictionary;
    Vellicor::PoolManager* pool = nullptr;
    Platform::GameObject* runner = nullptr;
    Vellicor::PlayerStatsManager* stats = nullptr;
    Vellicor::ChunkSpawner* spawner = nullptr;

  private:
    void List(ObjectType type, ObjectName name, const std::string& templateName, int quantity) {
        for (auto& entry : dictionary->objectDictionary) {
            if (entry.objectType == type) {
                for (const auto& listed : entry.names) {
                    if (listed.objectName == name)
                        return;
                }
                entry.names.push_back({name, {templateName, quantity}});
                return;
            }
        }
        dictionary->objectDictionary.push_back({type, {{name, {templateName, quantity}}}});
    }
    void AddSegment(const SegmentPtr& segment, int quantity) {
        if (registered_.insert(segment->name).second)
            templates.Register(Vellicor::Scenes::SegmentTemplate(segment));
        List(ObjectType::Segment, segment->objectName, segment->name, quantity);
        for (const Vellicor::PoolObject& object : segment->sortedPoolObjects)
            AddPiece(object.objectType, object.objectName, quantity);
    }
    // A piece carrying its pair; a moving obstacle also its mover.
    void AddPiece(ObjectType type, ObjectName name, int quantity) {
        const std::string templateName(Platform::NameOf(name));
        if (registered_.insert(templateName).second) {
            templates.Register({templateName, false, [type, name](Platform::GameObject& root) {
                                    auto* poolable = root.AddComponent<Vellicor::Poolable>();
                                    poolable->thisObjectType = type;
                                    poolable->thisObjectName = name;
                                    if (type == ObjectType::DynamicObstacle)
                                        root.AddComponent<Vellicor::MovingObstacleV2>();
                                }});
        }
        List(type, name, templateName, quantity);
    }

    std::set<std::string> registered_;
};

}  // namespace Testing
