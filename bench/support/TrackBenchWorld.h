#pragma once

#include <memory>

#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "progress/GameDataManager.h"
#include "scenes/TrackAssets.h"
#include "support/ScratchFolder.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawnMapper.h"
#include "track/ChunkSpawnProgressTracker.h"
#include "track/ChunkSpawner.h"
#include "track/EnvironmentSelector.h"
#include "track/PatternManager.h"
#include "track/PoolManager.h"
#include "track/SpawnManager_V4.h"

namespace Bench {

// The track's managers in a fresh world, set up from the game's content with
// a save in a folder of its own: a game manager whose state machine stays
// off, the save, the pattern converters, a pool filled from `dictionary`,
// and the spawn object with the spawn origin, the coordinator, the mapper,
// the spawner when asked for, and the tracker. Nothing is started.
class TrackBenchWorld {
  public:
    TrackBenchWorld(std::shared_ptr<const Vellicor::PoolDictionary> dictionary, bool withSpawner) {
        Platform::Log::SetMinimumLevel(Platform::LogLevel::None);
        const Vellicor::Scenes::TrackAssets& track = Vellicor::Scenes::TrackAssets::Game();
        Vellicor::EnvironmentSelector::lTEP = track.content.ltep;

        world.CreateGameObject("Game Manager")
            ->AddComponent<Vellicor::GameManager>()
            ->SetEnabled(false);
        data =
            world.CreateGameObject("Game Data Manager")->AddComponent<Vellicor::GameDataManager>();
        Platform::GameObject* patterns = world.CreateGameObject("Pattern Manager");
        patterns->SetActive(false);
        patterns->AddComponent<Vellicor::PatternManager>()->collection =
            track.content.patternCollection;
        patterns->SetActive(true);

        pool = world.CreateGameObject("Pool Manager")->AddComponent<Vellicor::PoolManager>();
        pool->poolDictionary = std::move(dictionary);
        pool->templates = &track.templates;
        pool->_material = Platform::Material::Shared("_Material");
        pool->PreparePool();

        Platform::GameObject* spawn = world.CreateGameObject("Spawn Manager");
        spawn->SetActive(false);
        origin = spawn->AddComponent<Vellicor::SpawnManager_V4>();
        coordinator = spawn->AddComponent<Vellicor::ChunkSpawnManager_V4>();
        coordinator->sequence = track.content.levelInterestSequence;
        mapper = spawn->AddComponent<Vellicor::ChunkSpawnMapper>();
        for (const auto& loaded : track.content.chunkSets)
            mapper->chunkSets.push_back(loaded.chunkSet);
        if (withSpawner)
            spawner = spawn->AddComponent<Vellicor::ChunkSpawner>();
        spawn->AddComponent<Vellicor::ChunkSpawnProgressTracker>();
        spawn->SetActive(true);
        while (!pool->isPoolReady)
            world.Step();
    }

    ScratchFolder folder;  // before the world, whose save writes into it
    Platform::World world;
    Vellicor::GameDataManager* data = nullptr;
    Vellicor::PoolManager* pool = nullptr;
    Vellicor::SpawnManager_V4* origin = nullptr;
    Vellicor::ChunkSpawnManager_V4* coordinator = nullptr;
    Vellicor::ChunkSpawnMapper* mapper = nullptr;
    Vellicor::ChunkSpawner* spawner = nullptr;
};

}  // namespace Bench
