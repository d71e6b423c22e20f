#include "devtools/RunSetup.h"

#include <vector>

#include "platform/app/SceneManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/storage/PlayerPrefs.h"
#include "progress/GameDataManager.h"
#include "progress/LevelProgressionStatus.h"
#include "runner/PlayerMovementController.h"
#include "scenes/GameContent.h"
#include "scenes/SceneList.h"
#include "track/PoolManager.h"
#include "track/Poolable.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/SplashController.h"

namespace DevTools {

void RunSetup::LoadTheGame(Platform::World& world) {
    Platform::SceneManager& scenes = Platform::SceneManager::Of(world);
    Vellicor::Scenes::AddScenesToBuild(scenes);
    scenes.Load(0);
}

bool RunSetup::AcceptConsent() {
    return Platform::PlayerPrefs::SetInt(Vellicor::SplashController::kConsentKey, 1);
}

bool RunSetup::ConsentNoticeShown(Platform::World& world) {
    const auto* splash = world.FindObjectOfType<Vellicor::SplashController>();
    return splash != nullptr && splash->notice != nullptr && splash->notice->activeInHierarchy();
}

const std::string& RunSetup::CheckTheContent() {
    Vellicor::Scenes::GameContent::CheckAtStart();
    return ContentRefusal();
}

const std::string& RunSetup::ContentRefusal() {
    return Vellicor::Scenes::GameContent::refusal();
}

bool RunSetup::MoveSaveTo(int level, std::optional<Vellicor::Environment> environment) {
    if (Vellicor::GameDataManager::instance == nullptr)
        return false;
    Vellicor::LevelData& saved = Vellicor::GameDataManager::instance->gameData.levelData;
    if (level > 0) {
        saved.currentLevel = level;
        saved.triggerTutorial = false;
    }
    if (environment)
        saved.lastEnvironment = *environment;
    // The header and the level bar read the save as it was.
    if (Vellicor::InGameHeaderUIController* header = Vellicor::InGameHeaderUIController::instance)
        header->RefreshInGameHeaderUI();
    if (Vellicor::LevelProgressionStatus* bar = Vellicor::LevelProgressionStatus::instance)
        bar->AssignLevelUIData(saved.currentLevel);
    return true;
}

bool RunSetup::GrowPool(int count) {
    if (Vellicor::PoolManager::instance == nullptr)
        return false;
    Vellicor::PoolManager& pool = *Vellicor::PoolManager::instance;
    std::vector<Vellicor::Poolable*> taken;
    taken.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (Vellicor::Poolable* p =
                pool.GetObject(Vellicor::ObjectType::Coin, Vellicor::ObjectName::Coin))
            taken.push_back(p);
    }
    for (Vellicor::Poolable* p : taken)
        pool.SendToPool(p);
    return true;
}

bool RunSetup::SwitchOn(std::string_view powerUp) {
    Vellicor::PlayerMovementController* mover = Vellicor::PlayerMovementController::instance;
    if (mover == nullptr)
        return false;
    if (powerUp == "hoverboard")
        mover->OnDoubleTap();
    else if (powerUp == "magnet")
        mover->EnableMagnet();
    else if (powerUp == "2x")
        mover->EnableScoreMultiplier();
    else
        return false;
    return true;
}

}  // namespace DevTools
