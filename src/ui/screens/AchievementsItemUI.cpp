/*
 * Fills a list with one item per achievement when the component is enabled and empties it when it
 * is disabled. One index ties everything together: achievement j in the content, record j in the
 * save, and slot j in newItems and collectButtons. Enabling updates the progress first and then
 * builds the items from it; a press on a collect button comes back with its j, hands the coins to
 * the gift popup, marks the save record and redraws that one item in place.
 */
#include "ui/screens/AchievementsItemUI.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/AchievementManager.h"
#include "progress/GameDataManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "ui/screens/GoalsUIController.h"
#include "ui/screens/PanelControls.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

// Finds a descendant by path, so "Filler Bar/Filler" reaches a grandchild. A null item or a
// missing child gives null, which lets callers chain lookups on an incomplete template without
// testing each step.
Platform::GameObject* Child(Platform::GameObject* item, std::string_view path) {
    if (item == nullptr)
        return nullptr;
    Platform::Transform* found = item->transform()->Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

template <class T>
T* ChildComponent(Platform::GameObject* item, std::string_view path) {
    Platform::GameObject* child = Child(item, path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

void SetShown(Platform::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

// A collected item: its button and reward gone, its done mark shown.
void ShowCollected(Platform::GameObject* item, const UIPicture& done) {
    SetShown(Child(item, "Collect Reward Button"), false);
    SetShown(Child(item, "Reward"), false);
    SetShown(Child(item, "Done Icon"), true);
    if (item != nullptr)
        done.ShowOn(item->GetComponent<Platform::Image>());
}

}  // namespace

// Looked up by name at each call and not cached. Null when there is no child "Packs"; building and
// clearing both stop then.
Platform::GameObject* AchievementsItemUI::Packs() const {
    Platform::Transform* packs = transform()->Find("Packs");
    return packs != nullptr ? packs->gameObject() : nullptr;
}

// The order matters: CreateAchievementItems reads the progress that UpdateAllAchievementProgress
// brings up to date, so building first would show old counts.
void AchievementsItemUI::OnEnable() {
    if (AchievementManager::instance != nullptr)
        AchievementManager::instance->UpdateAllAchievementProgress();
    if (GoalsUIController::instance != nullptr)
        GoalsUIController::instance->SetAchievementPosition();
    CreateAchievementItems();
}

void AchievementsItemUI::OnDisable() {
    Platform::GameObject* packs = Packs();
    if (packs == nullptr)
        return;
    // Walks from the last child to the first, so the remaining indexes stay valid even if a
    // removed child leaves the list at once.
    for (int i = packs->transform()->childCount() - 1; i >= 0; --i) {
        Platform::GameObject* item = packs->transform()->GetChild(i)->gameObject();
        // Gone at the frame's end: out of the list (and its layout) at once.
        item->SetActive(false);
        Platform::Destroy(item);
    }
    // Both lists point into the items just destroyed, so they must be emptied with them.
    newItems.clear();
    collectButtons.clear();
}

void AchievementsItemUI::CreateAchievementItems() {
    AchievementManager* achievements = AchievementManager::instance;
    Platform::GameObject* packs = Packs();
    if (achievements == nullptr || packs == nullptr || !achievementItemHolderTemplate.build ||
        GameDataManager::instance == nullptr) {
        return;
    }
    const int n = achievements->Count();
    // Every slot starts as null. collectButtons keeps null for achievements not yet reached, so a
    // slot's position still equals the achievement's index.
    newItems.assign(static_cast<std::size_t>(n), nullptr);
    collectButtons.assign(static_cast<std::size_t>(n), nullptr);
    const std::vector<AchievementData>& states = GameDataManager::instance->gameData.achievementProgress;
    for (int j = 0; j < n; ++j) {
        const std::size_t slot = static_cast<std::size_t>(j);
        const Achievement& achievement = achievements->scriptableAchievements->achievement[slot];
        Platform::GameObject* item =
            Platform::Instantiate(achievementItemHolderTemplate, packs->transform(), false);
        item->SetActive(true);
        newItems[slot] = item;
        SetText(ChildComponent<Platform::Text>(item, "Name"), achievement.name);
        SetText(ChildComponent<Platform::Text>(item, "Description"), achievement.subName);
        if (achievements->GetCurrentAchievementProgress(j)) {
            auto* button = ChildComponent<Platform::Button>(item, "Collect Reward Button");
            collectButtons[slot] = button;
            if (button != nullptr) {
                // Shown first, then hidden again by ShowCollected below if the reward was already
                // taken; swapping the two steps would leave a collected item with a live button.
                button->gameObject()->SetActive(true);
                // j is captured by value, so each button keeps its own index after the loop has
                // moved on.
                button->onClick.Add([this, j] { AchievementCollectButtonAction(j); });
            }
            SetShown(Child(item, "Filler Bar"), false);
            // The save may hold fewer records than the content has achievements; one without a
            // record counts as not collected.
            if (slot < states.size() && states[slot].isCollected)
                ShowCollected(item, achievementDone);
        } else {
            achievementNotDone.ShowOn(item->GetComponent<Platform::Image>());
        }
        const int count = achievements->GetAchievementTypeWiseCurrentCount(achievement.achievementType);
        // The filled share of the bar: a count of 3 towards a target of 12 gives 0.25. A target of
        // 0 or less gives a full bar instead of a division by zero. Reached items get the value
        // too, though their bar is hidden.
        amount = achievement.achievementTargetCount > 0
                     ? static_cast<float>(count) /
                           static_cast<float>(achievement.achievementTargetCount)
                     : 1.0f;
        if (auto* filler = ChildComponent<Platform::Image>(item, "Filler Bar/Filler"))
            filler->SetFillAmount(amount);
        SetText(ChildComponent<Platform::Text>(item, "Filler Bar/Text"),
                std::to_string(count) + " / " + std::to_string(achievement.achievementTargetCount));
        SetText(ChildComponent<Platform::Text>(item, "Reward/Text"),
                std::to_string(achievement.completionCoinRewards));
    }
}

void AchievementsItemUI::AchievementCollectButtonAction(int j) {
    AchievementManager* achievements = AchievementManager::instance;
    GameDataManager* data = GameDataManager::instance;
    if (achievements == nullptr || data == nullptr || j < 0 || j >= achievements->Count())
        return;
    const std::size_t slot = static_cast<std::size_t>(j);
    AnalyticsManager::LogEvent("Button_Pressed____Goals_Achievement_Collected_" +
                               std::to_string(j));
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
    const int coins = achievements->scriptableAchievements->achievement[slot].completionCoinRewards;
    if (UIManager* ui = UIManager::instance)
        ui->DemoGift(RewardType::CoinPack, "Collect " + std::to_string(coins) + " Coins!", coins,
                     true);
    std::vector<AchievementData>& states = data->gameData.achievementProgress;
    // The record is marked before SaveGameData, so that the save written next already carries the
    // flag.
    if (slot < states.size())
        states[slot].isCollected = true;
    data->SaveGameData();
    // newItems is empty once the list has been disabled; the null passed then makes ShowCollected
    // do nothing.
    ShowCollected(slot < newItems.size() ? newItems[slot] : nullptr, achievementDone);
}

}  // namespace Vellicor
