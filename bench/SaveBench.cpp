// The cost of one save: SaveGameData of the first-run record, which stamps the
// time, writes the JSON, enciphers it and replaces the file with a synced
// write and rename. Wall-clock time, since most of it is waiting for the disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "progress/GameDataManager.h"
#include "progress/SaveCipherSettings.h"
#include "progress/SaveFile.h"
#include "support/ScratchFolder.h"

namespace {

using Bench::ScratchFolder;
using Vellicor::GameDataManager;

GameDataManager* StartSave(Platform::World& world) {
    Vellicor::SaveCipherSettings::SetCurrent(Vellicor::SaveCipherSettings::Defaults());
    return world.CreateGameObject("GameDataManager")->AddComponent<GameDataManager>();
}

void BM_SaveGameData(benchmark::State& state) {
    ScratchFolder folder;
    Platform::World world;
    GameDataManager* manager = StartSave(world);
    for (auto _ : state)
        manager->SaveGameData();
}
BENCHMARK(BM_SaveGameData)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same record's file content without the disk: JSON and cipher only.
void BM_EncodeFirstRunRecord(benchmark::State& state) {
    ScratchFolder folder;
    Platform::World world;
    GameDataManager* manager = StartSave(world);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Vellicor::SaveFile::Encode(manager->gameData, manager->encryption, true));
    }
}
BENCHMARK(BM_EncodeFirstRunRecord)->Unit(benchmark::kMicrosecond);

// Reading the file back, as a start does.
void BM_LoadSaveFile(benchmark::State& state) {
    ScratchFolder folder;
    Platform::World world;
    GameDataManager* manager = StartSave(world);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Vellicor::SaveFile::Load(manager->dataFilePath, manager->encryption, true));
    }
}
BENCHMARK(BM_LoadSaveFile)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
