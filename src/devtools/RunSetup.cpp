/*
 * Acts on a running game by calling its managers directly, with no state of its own. The helpers
 * that need a live manager look it up on each call and return false before changing anything when
 * it is missing. The consent and content steps come first, then the scene load; the save, the
 * track and the interface can be touched once their managers exist. For the helpers that hand a
 * request on, true means it was passed to the game, not that its effect has finished.
 */
#include "devtools/RunSetup.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/app/SceneManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/storage/PlayerPrefs.h"
#include "progress/CharacterIdentifier.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "progress/LevelProgressionStatus.h"
#include "progress/RewardManager.h"
#include "runner/AIMovementController.h"
#include "runner/PlayerCollisionManager.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/GameContent.h"
#include "scenes/SceneList.h"
#include "services/AnalyticTriggerer.h"
#include "services/PurchaseManager.h"
#include "track/PoolManager.h"
#include "track/Poolable.h"
#include "track/SpawnManager_V2.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/ShowcaseManager.h"
#include "ui/shell/SplashController.h"
#include "ui/shell/UIManager.h"

namespace DevTools {

// The scene list is filled before the load, because index 0 refers to an entry of that list.
void RunSetup::LoadTheGame(Platform::World& world) {
    Platform::SceneManager& scenes = Platform::SceneManager::Of(world);
    Vellicor::Scenes::AddScenesToBuild(scenes);
    scenes.Load(0);
}

// Stores 1 under the splash's own key, so the splash must read its preferences after this call to
// see it. The result is that of the write.
bool RunSetup::AcceptConsent() {
    return Platform::PlayerPrefs::SetInt(Vellicor::SplashController::kConsentKey, 1);
}

// The notice must be active together with its parents, so one that is switched on under a
// switched-off parent counts as not shown. No splash in the world also gives false.
bool RunSetup::ConsentNoticeShown(Platform::World& world) {
    const auto* splash = world.FindObjectOfType<Vellicor::SplashController>();
    return splash != nullptr && splash->notice != nullptr && splash->notice->activeInHierarchy();
}

// Runs the check before reading its result, while ContentRefusal reads the result without running
// anything.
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
    // Zero or a negative level leaves both the saved level and the tutorial flag as they are.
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
    // A missing header or level bar is no failure: the save has been changed either way.
    return true;
}

bool RunSetup::GrowPool(int count) {
    if (Vellicor::PoolManager::instance == nullptr)
        return false;
    Vellicor::PoolManager& pool = *Vellicor::PoolManager::instance;
    // All the pieces are held at once before the first goes back. Returning each one straight away
    // could let the next request receive the same piece, and the pool would not grow.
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

// Names match exactly, case included. An unknown name falls through to false with nothing switched
// on.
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
    else if (powerUp == "jetpack")
        mover->EnableFlying();
    else
        return false;
    return true;
}

bool RunSetup::Crash() {
    Vellicor::PlayerMovementController* runner = Vellicor::PlayerMovementController::instance;
    if (runner == nullptr || runner->plClMngr == nullptr)
        return false;
    // The reason is set before the death is triggered, so that it is already in place for whatever
    // reads it while the runner dies.
    Vellicor::AnalyticTriggerer::deathReason = Vellicor::DeathReason::DeathByCollision;
    runner->plClMngr->TriggerDeath();
    return true;
}

bool RunSetup::EndTheLevel() {
    if (Vellicor::SpawnManager_V2::instance == nullptr)
        return false;
    // This raises a flag and does no more; the level ends when the game next acts on it.
    Vellicor::SpawnManager_V2::instance->levelEndReached = true;
    return true;
}

bool RunSetup::Buy(const std::string& productId) {
    if (Vellicor::PurchaseManager::instance == nullptr)
        return false;
    // True says that the request was made. Whether the purchase succeeds is not known here.
    Vellicor::PurchaseManager::instance->BuyProductID(productId);
    return true;
}

bool RunSetup::BringTheBoss() {
    Vellicor::PlayerStatsManager* stats = Vellicor::PlayerStatsManager::instance;
    Vellicor::AIMovementController* boss = Vellicor::AIMovementController::instance;
    // Both are checked before the stumble is marked, so a missing boss does not leave a runner
    // marked as stumbled with nobody behind.
    if (stats == nullptr || boss == nullptr)
        return false;
    stats->hasStumbled = true;
    boss->InitiateAIEntry();
    return true;
}

bool RunSetup::QueueGift(Vellicor::RewardType type, const std::string& text, int amount,
                         bool doubleOption) {
    if (Vellicor::UIManager::instance == nullptr)
        return false;
    Vellicor::UIManager::instance->DemoGift(type, text, amount, doubleOption);
    return true;
}

bool RunSetup::SetWallet(int coins, int gems, int hoverboards, int rolls) {
    if (Vellicor::GameDataManager::instance == nullptr)
        return false;
    using Vellicor::Currency;
    using Vellicor::Ledger;
    // The ledger takes changes, not totals, so the wanted total is turned into a difference. With
    // 120 coins held and 50 asked for, the change is -70. A value of -1 skips the currency, while
    // 0 empties it.
    const auto set = [](Currency currency, int value) {
        if (value >= 0)
            Ledger::Change(currency, value - Ledger::Amount(currency), Vellicor::LedgerReason::Setup);
    };
    set(Currency::Coins, coins);
    set(Currency::Gems, gems);
    set(Currency::Hoverboards, hoverboards);
    set(Currency::ToiletPaperRolls, rolls);
    return true;
}

bool RunSetup::ShowDailySample() {
    Vellicor::UIManager* ui = Vellicor::UIManager::instance;
    Vellicor::GameDataManager* data = Vellicor::GameDataManager::instance;
    if (ui == nullptr || data == nullptr || Vellicor::RewardManager::instance == nullptr)
        return false;
    using Day = Vellicor::RewardDayType;
    const Day sample[] = {Day::Collected, Day::Collected, Day::Collected, Day::Missed,
                          Day::ContinueWithAd};
    std::vector<Day>& days = data->gameData.rewardDayProgress;
    // Days 0 to 4 take the sample and the later ones are locked, whatever length the calendar has.
    // In a week of seven, index 5 stays locked and index 6 is unlocked just below.
    for (std::size_t d = 0; d < days.size(); ++d)
        days[d] = d < std::size(sample) ? sample[d] : Day::Locked;
    if (days.size() > 6)
        days[6] = Day::Unlocked;
    data->gameData.wordCountIndex = 2;
    data->gameData.wordGiftCollected = false;
    // The calendar and word progress are written before the screens are opened, so the daily
    // screen opens on the sample. Home is opened first, then the challenges.
    ui->HomeButtonPressed(false);
    ui->DailyChallengesButtonPressed(false);
    return true;
}

bool RunSetup::PickUpLetter() {
    Vellicor::UIManager* ui = Vellicor::UIManager::instance;
    Vellicor::GameDataManager* data = Vellicor::GameDataManager::instance;
    if (ui == nullptr || data == nullptr)
        return false;
    // The count goes up before the popup is shown, so that the popup already has the new letter to
    // count.
    data->gameData.wordCountIndex += 1;
    ui->ShowWordCollectPopup();
    return true;
}

bool RunSetup::OpenPanelDirectly(std::string_view panel) {
    Vellicor::UIManager* ui = Vellicor::UIManager::instance;
    // The home panel is required for every name, not just for the leaderboard, which is opened
    // through its controller.
    if (ui == nullptr || ui->HomeStuff == nullptr)
        return false;
    if (panel == "leaderboard") {
        ui->HomeStuff->GetComponent<Vellicor::HomeUIController>()->LeaderboardButtonPressed();
        return true;
    }
    // An unknown name and a popup that is not assigned both end as null, and so both return false.
    Platform::GameObject* shown = panel == "vault"       ? ui->VaultPopup
                                  : panel == "rate"      ? ui->RatePopup
                                  : panel == "tv-remote" ? ui->TvRemote
                                                         : nullptr;
    if (shown == nullptr)
        return false;
    shown->SetActive(true);
    return true;
}

bool RunSetup::PlayAs(std::string_view character) {
    Vellicor::ShowcaseManager* showcase = Vellicor::ShowcaseManager::instance;
    if (showcase == nullptr || showcase->characterIdentifier == nullptr ||
        Vellicor::GameDataManager::instance == nullptr)
        return false;
    const auto& characters = showcase->characterIdentifier->characters;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Either name may match, and the first character in catalogue order wins.
        if (characters[i].uniqueId != character && characters[i].inGameName != character)
            continue;
        auto& owned = Vellicor::GameDataManager::instance->gameData.unlockedCharacterIDs;
        // The id is added only when absent, so playing the same character twice does not list it
        // twice.
        if (std::find(owned.begin(), owned.end(), characters[i].uniqueId) == owned.end())
            owned.push_back(characters[i].uniqueId);
        // The focus is set first, because the selection that follows takes the showcased
        // character. Ownership has been recorded by then.
        showcase->SetFocusIndex(static_cast<int>(i));
        showcase->SelectShowcasedCharacter();
        // As a start on a save that names it: the next one highlighted, and
        // the opening scene not played again.
        showcase->hasSelectionChanged = false;
        // The remainder wraps the last character round to the first: with a length of 5, index 4
        // gives (4 + 1) % 5 = 0. The snap comes after, so that it uses the new index.
        showcase->highLightedIndex = (static_cast<int>(i) + 1) % showcase->showcaseLength;
        showcase->SnapToHighlighted();
        return true;
    }
    return false;
}

}  // namespace DevTools
