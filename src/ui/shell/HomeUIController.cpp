/*
 * Keeps the home panel in step with the save and stops the world behind it when the panel hides.
 * Each showing runs ShowHomeStuff, whose UpdateLevelText redraws the vaults and also unlocks one
 * whose level has been reached. Pressing a full vault pays its set, moves its thresholds on, saves
 * and runs UpdateLevelText again. The leaderboard, spinner and character buttons share OpenPanel,
 * which clears the home controls and silences the header; BackFromPanel is its counterpart and has
 * to follow once for each opening.
 */
#include "ui/shell/HomeUIController.h"

#include <string>

#include "flow/GameManager.h"
#include "platform/app/Application.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/DailySpinManager.h"
#include "progress/GameDataManager.h"
#include "progress/GiftData.h"
#include "progress/LevelGiftController.h"
#include "runner/AIAnimationController.h"
#include "runner/PlayerAnimationController.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/PurchaseManager.h"
#include "ui/screens/VaultPopupUI.h"
#include "ui/shell/HomeHeaderUIController.h"
#include "ui/shell/ShowcaseManager.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

void SetShown(Platform::Button* button, bool shown) {
    if (button != nullptr)
        button->gameObject()->SetActive(shown);
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
}

// Points at the manager's live data: a change made through it counts at once, but is written out
// only by Save(). Null while there is no manager.
GameData* Saved() {
    return GameDataManager::instance != nullptr ? &GameDataManager::instance->gameData : nullptr;
}

void Save() {
    if (GameDataManager::instance != nullptr)
        GameDataManager::instance->SaveGameData();
}

void SetShine(Platform::GameObject* picture, bool on) {
    if (picture == nullptr)
        return;
    if (auto* shine = picture->GetComponent<Platform::ShineEffect>())
        shine->SetEnabled(on);
}

void SetFull(Platform::UIAnimator* animator, bool full) {
    if (animator != nullptr)
        animator->SetBool("full", full);
}

const GiftData* Gifts() {
    const LevelGiftController* holder = LevelGiftController::instance;
    return holder != nullptr ? holder->scriptableGiftData.get() : nullptr;
}

// The sets a vault pays, clamped for `reward`: the index of the set this
// opening pays (the last one once they are used up).
const GiftDataSet* Clamped(const std::vector<GiftDataSet>& sets, int& reward) {
    const int n = static_cast<int>(sets.size());
    if (n == 0)
        return nullptr;  // content the start-up refuses
    // `reward` is the saved counter itself, so the clamp is written back. With 3 sets, openings at
    // 0, 1 and 2 pay each set once; the caller then raises the counter to 3, the next opening
    // brings it back to 2 and pays the last set again, and so on without growing further.
    if (reward >= n - 1)
        reward = n - 1;
    return GiftData::SetFor(sets, reward);
}

}  // namespace

void HomeUIController::Awake() {
    // The newest panel takes the role, even from one still registered; OnDestroy therefore clears
    // the pointer only when it is still its own.
    instance = this;
    AddButtonEvents();
    // A remove-ads purchase hides the button at once.
    PurchaseManager::SetGrantHandler(PurchaseManager::Grant::RemoveAdsButton, this,
                                     [this](int) { HideRemoveAdButton(); });
}

void HomeUIController::AddButtonEvents() {
    if (rententionVaultButton != nullptr)
        rententionVaultButton->onClick.Add(this, &HomeUIController::RententionVaultButtonPressed);
    if (levelCompleteVaultButton != nullptr) {
        levelCompleteVaultButton->onClick.Add(this,
                                              &HomeUIController::LevelCompleteVaultButtonPressed);
    }
    if (leaderboardButton != nullptr)
        leaderboardButton->onClick.Add(this, &HomeUIController::LeaderboardButtonPressed);
    if (dailySpinnerButton != nullptr)
        dailySpinnerButton->onClick.Add(this, &HomeUIController::SpinnerButtonPressed);
    if (characterPanelButton != nullptr)
        characterPanelButton->onClick.Add(this, &HomeUIController::CharacterPanelButtonPressed);
    if (removeAdsButton != nullptr)
        removeAdsButton->onClick.Add(this, &HomeUIController::RemoveAdsButtonPressed);
    if (HasCrossPromotion() && androidPromoAdButton != nullptr)
        androidPromoAdButton->onClick.Add(this, &HomeUIController::AndroidPromoAdButtonPressed);
}

void HomeUIController::OnDestroy() {
    // The handler captured `this`, so it has to be withdrawn before the object goes.
    PurchaseManager::ClearGrantHandler(PurchaseManager::Grant::RemoveAdsButton, this);
    if (instance == this)
        instance = nullptr;
}

// The character button pictures the highlighted character, live.
void HomeUIController::Start() {
    ShowcaseManager* showcase = ShowcaseManager::instance;
    if (showcase == nullptr)
        return;
    showcase->SnapToHighlighted();
    if (characterPanelButtonImage != nullptr && showcase->renderTexture != nullptr)
        characterPanelButtonImage->texture = showcase->renderTexture->name();
}

// Each time the panel shows, and again whenever the buttons are shown with Play.
void HomeUIController::OnEnable() {
    ShowHomeStuff();
    if (!HasCrossPromotion())
        return;
    // Read again from the save at each showing; without a save the value in memory stands.
    if (const GameData* saved = Saved())
        currentPromoSerial = saved->androidPromoAdSerial;
    if (androidPromoAdButton != nullptr) {
        // A serial with no sprite hides the button. After the third promotion the serial is 3, so
        // with three sprites the button goes away again at each showing, even when
        // ShowButtonsWithPlay has just shown it.
        if (currentPromoSerial < 0 ||
            currentPromoSerial >= static_cast<int>(androidPomoAdSprites.size())) {
            androidPromoAdButton->gameObject()->SetActive(false);
        } else if (auto* picture = androidPromoAdButton->gameObject()->GetComponent<Platform::Image>()) {
            picture->sprite = androidPomoAdSprites[static_cast<std::size_t>(currentPromoSerial)];
        }
    }
}

void HomeUIController::ShowHomeStuff() {
    ShowRemoveAdButton();
    ShowControllerInfoButton();
    if (characterPanelButtonText != nullptr)
        characterPanelButtonText->text = "Pick Me!";
    if (home_stuff_anim != nullptr)
        home_stuff_anim->Play("Home-stuff-buttons-anim");
    // More than a redraw: this call can unlock a vault and save.
    UpdateLevelText();
    // The wheel turns and wears its badge while a free spin is due.
    const bool freeSpin =
        DailySpinManager::instance != nullptr && DailySpinManager::instance->freeSpinAvailable;
    if (spin_anim != nullptr)
        spin_anim->SetBool("spin", freeSpin);
    if (spin_Exclamation != nullptr)
        spin_Exclamation->SetActive(freeSpin);

    // The world behind the menu runs while the panel is up.
    if (GameManager::instance != nullptr)
        GameManager::instance->globalSpeedFactor = 1.0f;
    if (PlayerAnimationController::instance != nullptr)
        PlayerAnimationController::instance->SetAnimationSpeed(1.0f);
    if (AIAnimationController::instance != nullptr)
        AIAnimationController::instance->SetAnimationSpeed(1.0f);
}

// Switches the controller info button off as the panel shows; OnDisable does the same as it hides.
void HomeUIController::ShowControllerInfoButton() {
    if (UIManager::instance != nullptr && UIManager::instance->controllerInfoButton != nullptr)
        UIManager::instance->controllerInfoButton->gameObject()->SetActive(false);
}

// The world stands still behind whatever replaces the panel.
void HomeUIController::OnDisable() {
    if (UIManager::instance != nullptr && UIManager::instance->controllerInfoButton != nullptr)
        UIManager::instance->controllerInfoButton->gameObject()->SetActive(false);
    // The counterpart of ShowHomeStuff, which sets the factor and the animation speeds back to 1
    // when the panel returns.
    if (GameManager::instance != nullptr)
        GameManager::instance->globalSpeedFactor = 0.0f;
    if (PlayerAnimationController::instance == nullptr ||
        AIAnimationController::instance == nullptr) {
        if (PlayerAnimationController::instance != nullptr)
            PlayerAnimationController::instance->SetAnimationSpeed(0.0f);
        Platform::Log::Info("Animator is missing but don't worry it's safe.");
        return;
    }
    PlayerAnimationController::instance->SetAnimationSpeed(0.0f);
    AIAnimationController::instance->SetAnimationSpeed(0.0f);
}

void HomeUIController::UpdateLevelText() {
    GameData* saved = Saved();
    if (saved == nullptr)
        return;
    const int level = saved->levelData.currentLevel;
    GiftStatus& vaults = saved->giftStatus;
    if (currentLevelText != nullptr)
        currentLevelText->text = "Lvl " + std::to_string(level);

    // Compares the level before the current one: with a threshold of 15, current level 15 gives 14
    // and stays locked, while 16 gives 15 and unlocks. Only a Locked vault is changed, so later
    // redraws of an unlocked one do not save again.
    if (level - 1 >= vaults.nextRetentionVaultLevel &&
        vaults.retentionVaultCollect == VaultGiftAvailableType::Locked) {
        vaults.retentionVaultCollect = VaultGiftAvailableType::Unlocked;
        Save();
    }
    // Read after the step above, so that a vault unlocked in this pass already shows as full.
    const bool premiumFull = vaults.retentionVaultCollect == VaultGiftAvailableType::Unlocked;
    if (retentionVaultText != nullptr) {
        retentionVaultText->text =
            premiumFull ? "COLLECT GIFT!"
                        : "Unlocks at level " + std::to_string(vaults.nextRetentionVaultLevel);
    }
    SetFull(retentionVault_anim, premiumFull);
    SetShine(retentionVaultImageShiny, premiumFull);

    // The same rule for the level vault, with its own threshold and state.
    if (level - 1 >= vaults.nextLevelCompleteLevel &&
        vaults.levelCompleteVaultCollect == VaultGiftAvailableType::Locked) {
        vaults.levelCompleteVaultCollect = VaultGiftAvailableType::Unlocked;
        Save();
    }
    const bool levelFull = vaults.levelCompleteVaultCollect == VaultGiftAvailableType::Unlocked;
    if (levelVaultText != nullptr)
        levelVaultText->text = levelFull ? "COLLECT GIFT!" : "Level Vault";
    // The bar runs from the starting level to the next threshold. A vault collected at level 6 has
    // start 5 and next 10: the bar is then 0 / 5, at level 8 it is (8 - 1 - 5) / 5 = 0.4, and at
    // level 11 it reaches 1 as the vault unlocks. An unlocked vault is drawn full whatever the
    // level.
    if (levelCompleteVaultFiller != nullptr) {
        // A span of 0 (a hand-edited save) reads as NaN or infinite, which the
        // bar shows as empty or full.
        const float fill =
            levelFull ? 1.0f
                      : static_cast<float>(level - 1 - vaults.startingLevelCompleteLevel) /
                            static_cast<float>(vaults.nextLevelCompleteLevel -
                                               vaults.startingLevelCompleteLevel);
        levelCompleteVaultFiller->SetFillAmount(fill);
    }
    SetFull(levelVault_anim, levelFull);
    SetShine(levelVaultImageShiny, levelFull);
}

void HomeUIController::ShowButtonsWithPlay() {
    SetShown(rententionVaultButton, true);
    SetShown(levelCompleteVaultButton, true);
    // The one button that stays hidden while the others come back.
    SetShown(leaderboardButton, false);
    SetShown(dailySpinnerButton, true);
    SetShown(characterPanelButton, true);
    if (HasCrossPromotion())
        SetShown(androidPromoAdButton, true);
    ShowRemoveAdButton();
    // Called by hand, because showing the buttons does not enable the panel anew. It has to come
    // after them, since it may hide the promotion button again.
    OnEnable();
}

void HomeUIController::HideButtonsExceptPlay() {
    for (Platform::Button* button :
         {rententionVaultButton, levelCompleteVaultButton, leaderboardButton, dailySpinnerButton,
          characterPanelButton, removeAdsButton}) {
        SetShown(button, false);
    }
    if (HasCrossPromotion())
        SetShown(androidPromoAdButton, false);
}

void HomeUIController::HideRemoveAdButton() {
    const GameData* saved = Saved();
    if (removeAdsButton == nullptr || saved == nullptr)
        return;
    // Decides both ways, so it can show the button as well as hide it. At level 1 the button stays
    // hidden in either case. As a purchase handler it depends on isRemoveAds being set in the save
    // before it is called; otherwise the button would remain.
    SetShown(removeAdsButton, !saved->isRemoveAds && saved->levelData.currentLevel != 1);
}

// --- The vaults ---------------------------------------------------------------------

void HomeUIController::PayGiftSet(const GiftDataSet& set) {
    if (UIManager::instance == nullptr)
        return;
    for (const Gift& gift : set.gifts) {
        std::string kind(Platform::NameOf(gift.currentRewardType));
        // Cuts the first "Pack" out of the type's name for the text: a type named "CoinPack" with
        // an amount of 500 reads "Collect 500 Coin!". The test is needed because erasing at npos
        // throws.
        if (const auto pack = kind.find("Pack"); pack != std::string::npos)
            kind.erase(pack, 4);
        UIManager::instance->DemoGift(
            gift.currentRewardType,
            "Collect " + std::to_string(gift.giftAmount_Int) + " " + kind + "!",
            gift.giftAmount_Int, false);
    }
}

void HomeUIController::ShowVaultPopup(const char* name, bool premium,
                                      const std::string& description) {
    UIManager* ui = UIManager::instance;
    // Without a popup to show, the method leaves before hiding the home controls, so the player
    // keeps a screen to act on.
    if (ui == nullptr || ui->VaultPopup == nullptr)
        return;
    // Activated before it is filled, so that the animation below is played on an active object.
    ui->VaultPopup->SetActive(true);
    if (auto* popup = ui->VaultPopup->GetComponent<VaultPopupUI>()) {
        if (popup->vaultNameText != nullptr)
            popup->vaultNameText->text = name;
        if (popup->vaultImage != nullptr)
            popup->vaultImage->sprite =
                premium ? popup->retentionVaultSprite : popup->levelVaultSprite;
        if (popup->vaultDescriptionImage != nullptr)
            popup->vaultDescriptionImage->text = description;
        if (popup->vaultPopUpAnim != nullptr)
            popup->vaultPopUpAnim->Play("VaultPopup-anim");
    }
    if (ui->HomeStuff != nullptr)
        ui->HomeStuff->SetActive(false);
}

void HomeUIController::RententionVaultButtonPressed() {
    AnalyticsManager::LogEvent("Button_Pressed____Retention_Vault");
    PlayClick();
    GameData* saved = Saved();
    if (saved == nullptr)
        return;
    GiftStatus& vaults = saved->giftStatus;
    // A vault that is not full only explains itself; nothing in the save changes on this path.
    if (vaults.retentionVaultCollect != VaultGiftAvailableType::Unlocked) {
        ShowVaultPopup("PREMIUM VAULT", true,
                       "UNLOCKS AT LEVEL " + std::to_string(vaults.nextRetentionVaultLevel));
        return;
    }
    AnalyticsManager::LogEvent("Button_Pressed____Retention_Vault_Gift_Collected");
    if (const GiftData* gifts = Gifts()) {
        // The saved counter goes in by reference and comes back clamped, so the increment further
        // down starts from the set really paid.
        if (const GiftDataSet* set = Clamped(gifts->retentionVaultDataSets,
                                             vaults.retentionVaultReward_Int))
            PayGiftSet(*set);
    }
    vaults.retentionVaultReward_Int += 1;
    // Locked before UpdateLevelText runs below, because that method unlocks a vault only from the
    // Locked state.
    vaults.retentionVaultCollect = VaultGiftAvailableType::Locked;
    // From the previous threshold, not the level: a late collect may unlock
    // again at once, once per fifteen levels missed.
    vaults.nextRetentionVaultLevel = vaults.lastRetentionVaultLevel + 30;
    // Moved only after the line above has used the old value, which keeps the next threshold 15
    // above the last. From last 0 and next 15, a collect gives next 30 and last 15. At level 50
    // that unlocks again at once, as 49 reaches 30; the following collect gives 45, which unlocks
    // once more, and the one after gives 60, which stays locked.
    vaults.lastRetentionVaultLevel += 15;
    Save();
    UpdateLevelText();
}

void HomeUIController::LevelCompleteVaultButtonPressed() {
    AnalyticsManager::LogEvent("Button_Pressed____Level_Vault");
    PlayClick();
    GameData* saved = Saved();
    if (saved == nullptr)
        return;
    GiftStatus& vaults = saved->giftStatus;
    if (vaults.levelCompleteVaultCollect != VaultGiftAvailableType::Unlocked) {
        ShowVaultPopup("LEVEL VAULT", false, "UNLOCKS AFTER COMPLETING BAR");
        return;
    }
    AnalyticsManager::LogEvent("Button_Pressed____Level_Vault_Gift_Collected");
    if (const GiftData* gifts = Gifts()) {
        if (const GiftDataSet* set =
                Clamped(gifts->levelCompleteVaultDataSets, vaults.levelVaultReward_Int)) {
            Platform::Log::Info("Level vault gifts: ", set->gifts.size());
            PayGiftSet(*set);
        }
    }
    const int level = saved->levelData.currentLevel;
    vaults.levelVaultReward_Int += 1;
    // Counted from the current level, unlike the premium vault, so a late collect earns no second
    // one. Collected at level 11, the bar starts at 10 and ends at 15: a span of five, empty now
    // and full at level 16.
    vaults.nextLevelCompleteLevel = level + 4;
    vaults.startingLevelCompleteLevel = level - 1;
    vaults.levelCompleteVaultCollect = VaultGiftAvailableType::Locked;
    Save();
    // Runs after the new thresholds are in place, so the bar drops to empty and the label returns
    // to "Level Vault" at once.
    UpdateLevelText();
}

// --- The other buttons ------------------------------------------------------------------

void HomeUIController::LeaderboardButtonPressed() {
    // A missing UIManager gives a null panel here; OpenPanel then still logs, clicks and silences
    // the header, but has nothing to open.
    OpenPanel("Button_Pressed____Leaderboard",
              UIManager::instance != nullptr ? UIManager::instance->LeaderboardPanel : nullptr);
}

void HomeUIController::SpinnerButtonPressed() {
    OpenPanel("Button_Pressed____Spinner",
              UIManager::instance != nullptr ? UIManager::instance->SpinnerPanel : nullptr);
}

void HomeUIController::CharacterPanelButtonPressed() {
    OpenPanel("Button_Pressed____CharacterPanel",
              UIManager::instance != nullptr ? UIManager::instance->CharacterPanel : nullptr);
}

void HomeUIController::RemoveAdsButtonPressed() {
    AnalyticsManager::LogEvent("Button_Pressed____RemoveAds");
    PlayClick();
    // The button is not hidden here: that waits for the purchase handler registered in Awake, so a
    // purchase that is not granted leaves it in place.
    if (PurchaseManager::instance != nullptr)
        PurchaseManager::instance->Purchase_RemoveAds();
}

void HomeUIController::AndroidPromoAdButtonPressed() {
    StartCoroutine(ClickPromoAd());
}

// No click sound. The serial moves on only in the second frame, so two
// presses in one frame send one slot's event twice and open two slots.
Platform::Routine HomeUIController::ClickPromoAd() {
    if (currentPromoSerial >= 0 && currentPromoSerial <= 2)
        AnalyticsManager::LogEvent(kPromoEvents[currentPromoSerial]);
    // The rest runs a frame later, which is why the range is tested a second time. With two
    // presses at serial 2, the first opens the third slot and moves the serial to 3; the second
    // then finds 3 and opens nothing.
    co_await Platform::NextFrame();
    const std::string* identifiers[3] = {&firstPromoIdentifier, &secondPromoIdentifier,
                                         &thirdPromoIdentifier};
    if (currentPromoSerial >= 0 && currentPromoSerial <= 2) {
        // The store's own scheme: the desktop logs it and opens nothing.
        Platform::Application::OpenURL("market://details?id=" +
                                       *identifiers[currentPromoSerial]);
        // Moves to the next slot and dresses the button for it: from 0 to 1 it takes the sprite at
        // index 1, and from 2 to 3 it hides. If the list has no sprite for the new slot, the old
        // picture stays.
        currentPromoSerial += 1;
        if (androidPromoAdButton != nullptr) {
            if (currentPromoSerial > 2) {
                androidPromoAdButton->gameObject()->SetActive(false);
            } else if (currentPromoSerial < static_cast<int>(androidPomoAdSprites.size())) {
                if (auto* picture =
                        androidPromoAdButton->gameObject()->GetComponent<Platform::Image>())
                    picture->sprite =
                        androidPomoAdSprites[static_cast<std::size_t>(currentPromoSerial)];
            }
        }
    }
    // Fetched after the wait instead of being carried across the frame, so a save manager that
    // went away in between is noticed.
    if (GameData* saved = Saved()) {
        saved->androidPromoAdSerial = currentPromoSerial;
        Save();
    }
}

void HomeUIController::OpenPanel(const char* event, Platform::GameObject* panel) {
    AnalyticsManager::LogEvent(event);
    PlayClick();
    if (panel != nullptr)
        panel->SetActive(true);
    // Done before the check for a UIManager, so the header is silenced even without one. With its
    // listeners gone, a press on a shortcut cannot open the shop over the panel.
    if (HomeHeaderUIController* header = HomeHeaderUIController::instance) {
        for (Platform::GameObject* plus : {header->coinGemsPlus, header->hoverRollsPlus}) {
            if (plus != nullptr)
                plus->SetActive(false);
        }
        header->RemoveCoinGemHoverRollButtonListener();
    }
    UIManager* ui = UIManager::instance;
    if (ui == nullptr)
        return;
    // Reset while the navigation buttons are still active, before the next step switches them off;
    // BackFromPanel plays the animation afresh when they return.
    if (ui->navigationButton_anim != nullptr)
        ui->navigationButton_anim->Rebind();
    if (ui->NavigationButtons != nullptr)
        ui->NavigationButtons->SetActive(false);
    if (ui->HomeStuff != nullptr)
        ui->HomeStuff->SetActive(false);
}

// Works on the UIManager and the header alone, so a closing panel can call it without a home
// controller at hand.
void HomeUIController::BackFromPanel() {
    UIManager* ui = UIManager::instance;
    if (ui != nullptr) {
        if (ui->NavigationButtons != nullptr)
            ui->NavigationButtons->SetActive(true);
        if (ui->HomeStuff != nullptr)
            ui->HomeStuff->SetActive(true);
    }
    if (HomeHeaderUIController* header = HomeHeaderUIController::instance) {
        for (Platform::GameObject* plus : {header->coinGemsPlus, header->hoverRollsPlus}) {
            if (plus != nullptr)
                plus->SetActive(true);
        }
        // Wires the listeners that OpenPanel removed. A call without an opening before it would
        // leave two listeners on each shortcut.
        header->AddCoinGemHoverRollButtonListener();
    }
    // Played last, once the navigation buttons are active again, since an animation started on an
    // inactive object would not run.
    if (ui != nullptr && ui->navigationButton_anim != nullptr)
        ui->navigationButton_anim->Play("HomeButton_anim");
}

}  // namespace Vellicor
