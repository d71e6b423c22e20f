#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/Resources.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "progress/GameDataManager.h"
#include "progress/SaveCipherSettings.h"
#include "support/TemporaryFolder.h"

namespace Testing {

// A test of the save manager on a fresh data folder, with the default cipher;
// each Launch is a start of the game on that folder.
class SaveManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Platform::DataFolder::SetPath(folder.path());
        Platform::Device::Reset();
        Platform::Resources::SetRoot({});
        Vellicor::SaveCipherSettings::SetCurrent(Vellicor::SaveCipherSettings::Defaults());
    }
    void TearDown() override {
        world.reset();
        Platform::DataFolder::ResetPath();
        Vellicor::SaveCipherSettings::SetCurrent(std::nullopt);
    }

    // The game's start on the data folder: a new world and save manager.
    Vellicor::GameDataManager* Launch() {
        world.reset();
        world = std::make_unique<Platform::World>();
        return world->CreateGameObject("GameDataManager")
            ->AddComponent<Vellicor::GameDataManager>();
    }

    TemporaryFolder folder;
    std::unique_ptr<Platform::World> world;
};

}  // namespace Testing
