#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "progress/GameDataManager.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/ModelParts.h"
#include "scenes/TrackAssets.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"
#include "track/Chunk.h"
#include "track/ChunkObject.h"
#include "track/PoolManager.h"
#include "track/Poolable.h"
#include "track/Segment.h"
#include "track/SpawnManager_V2.h"

namespace Testing {

/*
 * A test scene for the older track generators over the game's own content:
 * a fresh world with a fixed clock and its own data folder, the save, a game
 * manager whose state machine stays off, the spawn facade, the runner (a
 * bare record whose position the test sets) and, when asked, the object pool
 * filled from the content. The generator under test is the test's own.
 */
class GeneratorRig {
  public:
    explicit GeneratorRig(bool withPool = true) {
        Platform::DataFolder::SetPath(folder.path());
        Platform::Clock::SetFixed(
            Platform::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));
        gm = world.CreateGameObject("Game Manager")->AddComponent<Vellicor::GameManager>();
        gm->SetEnabled(false);  // its flags only
        gm->isPausable = true;
        data =
            world.CreateGameObject("Game Data Manager")->AddComponent<Vellicor::GameDataManager>();
        runner = world.CreateGameObject("Player");
        runner->SetTag("Player");
        stats = runner->AddComponent<Vellicor::PlayerStatsManager>();
        facade = world.CreateGameObject("Spawn Manager")->AddComponent<Vellicor::SpawnManager_V2>();
        if (withPool) {
            Platform::GameObject* poolObject = world.CreateGameObject("Pool Manager");
            poolObject->SetActive(false);
            pool = poolObject->AddComponent<Vellicor::PoolManager>();
            pool->poolDictionary = assets.content.poolDictionary;
            pool->templates = &assets.templates;
            pool->_material = Vellicor::Scenes::ModelParts::ObstacleMaterial();
            poolObject->SetActive(true);
            pool->PreparePool();
            while (!pool->isPoolReady)
                world.Step();
        }
        world.Step();  // the start steps
        Platform::Random::InitState(11);
    }
    ~GeneratorRig() {
        Platform::Clock::UseSystemClock();
        Platform::DataFolder::ResetPath();
    }
    GeneratorRig(const GeneratorRig&) = delete;
    GeneratorRig& operator=(const GeneratorRig&) = delete;

    // A chunk of the content by its file name.
    std::shared_ptr<const Vellicor::Chunk> ContentChunk(const std::string& name) const {
        return assets.content.chunks.at(name);
    }
    // The chunk sets of the content.
    std::vector<std::shared_ptr<const Vellicor::ChunkSet>> ContentChunkSets() const {
        std::vector<std::shared_ptr<const Vellicor::ChunkSet>> sets;
        for (const auto& loaded : assets.content.chunkSets)
            sets.push_back(loaded.chunkSet);
        return sets;
    }
    // A whole-chunk template as an author keeps one: a dormant chunk object
    // with the content chunk laid out by its preview, Exit on the last
    // segment's exit, and `zone` as its older zone.
    Vellicor::Chunk* WholeChunk(const std::string& name,
                                Vellicor::Zones zone = Vellicor::Zones::Tutorial) {
        Vellicor::ChunkObject* object = Vellicor::ChunkObject::Create(*ContentChunk(name));
        object->gameObject()->SetActive(false);
        Vellicor::Chunk& chunk = object->chunk;
        chunk.Zone = zone;
        chunk.PreviewSegments(assets.templates);
        const auto segments =
            object->gameObject()->GetComponentsInChildren<Vellicor::Segment>(true);
        if (!segments.empty())
            chunk.exit->SetPosition(segments.back()->exit->position());
        return &chunk;
    }

    void SetRunnerZ(float z) { runner->transform()->SetPosition(Platform::Vector3(0.0f, 0.0f, z)); }
    float runnerZ() const { return runner->transform()->position().z; }
    // Moves the runner `perFrame` further each frame until it passes `z`,
    // calling `afterFrame` after each frame; false when it took more than `limit` frames.
    template <class AfterFrame>
    bool RunTo(float z, float perFrame, AfterFrame afterFrame, int limit = 20000) {
        for (int frames = 0; runnerZ() < z; ++frames) {
            if (frames >= limit)
                return false;
            SetRunnerZ(runnerZ() + perFrame);
            world.Step();
            afterFrame();
        }
        return true;
    }
    // Pieces of the pool that are handed out.
    int PiecesOut() const {
        int out = 0;
        for (const Vellicor::Poolable* piece : world.FindObjectsOfType<Vellicor::Poolable>(true))
            out += piece->isIdle() ||
                           piece->gameObject()->GetComponentInParent<Vellicor::ChunkObject>() !=
                               nullptr
                       ? 0
                       : 1;
        return out;
    }

    const Vellicor::Scenes::TrackAssets& assets = Vellicor::Scenes::TrackAssets::Game();
    LogRecorder log;
    TemporaryFolder folder;
    Platform::World world;
    Vellicor::GameManager* gm = nullptr;
    Vellicor::GameDataManager* data = nullptr;
    Platform::GameObject* runner = nullptr;
    Vellicor::PlayerStatsManager* stats = nullptr;
    Vellicor::SpawnManager_V2* facade = nullptr;
    Vellicor::PoolManager* pool = nullptr;
};

}  // namespace Testing
