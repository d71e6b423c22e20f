/*
 * Drives the prize wheel's popup from opening to close. Opening sets the spin button from the
 * saved game and starts two coroutines, one that brings in the close button after a second and one
 * that plays the ring of lights, while Update counts down to the next free spin. A free press and
 * a finished video both charge the save, write it and then start the LoadingCircle wheel; a press
 * without a free spin only asks for the video. Once the close begins, closing_ turns down presses
 * and video spins until the popup is disabled or opened again.
 */
#include "ui/screens/SpinUIController.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/DailySpinManager.h"
#include "progress/GameDataManager.h"
#include "runner/InputManager.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "ui/screens/LoadingCircle.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

void SetShown(Platform::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

void SetShown(Platform::Button* button, bool shown) {
    if (button != nullptr)
        button->gameObject()->SetActive(shown);
}

void SetShown(Platform::Text* text, bool shown) {
    if (text != nullptr)
        text->gameObject()->SetActive(shown);
}

bool Shown(const Platform::Button* button) {
    return button != nullptr && button->gameObject()->activeSelf();
}

GameData* Saved() {
    return GameDataManager::instance != nullptr ? &GameDataManager::instance->gameData : nullptr;
}

bool FreeSpinAvailable() {
    return DailySpinManager::instance != nullptr && DailySpinManager::instance->freeSpinAvailable;
}

std::string Whole(float value) {
    return std::to_string(static_cast<long long>(value));
}

void Click() {
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
}

}  // namespace

void SpinUIController::Awake() {
    if (instance == nullptr)
        instance = this;
    if (spinButton != nullptr)
        spinButton->onClick.Add(this, &SpinUIController::SpinButtonAction);
    if (spinCloseButton != nullptr)
        spinCloseButton->onClick.Add([this] { SpinCloseButtonAction(false); });
    // The handler captures this, so OnDestroy has to clear it under the same owner, or a video
    // finishing later would call into a destroyed popup.
    AdController::SetRewardHandler(AdRewards::SpinFree, this, [this] { GiftForSpinVideoSuccess(); });
}

void SpinUIController::OnDestroy() {
    AdController::ClearRewardHandler(AdRewards::SpinFree, this);
    if (instance == this)
        instance = nullptr;
}

void SpinUIController::OnEnable() {
    closing_ = false;
    if (UIManager::instance != nullptr)
        UIManager::instance->uIPopupState = UIPopupState::MainMenuSpinner;
    // The last close hid the spin button; the refresh decides it again.
    SetShown(spinButton, true);
    // Has to come after the button is shown: once the free spin's time has passed the refresh
    // leaves the button's visibility alone, and it hides the button only during a countdown with
    // no video spin to offer.
    InitializeRewardDate();
    FetchGiftIconsValues();
    firstTimeLightDesign = true;
    // Lets Update refresh the button once when the countdown runs out, or on its first frame when
    // nothing is left to count.
    alreadyInitialized = false;
    SetShown(spinCloseButton, false);
    if (spinPopUpAnim != nullptr)
        spinPopUpAnim->Play("DailySpinPopup-anim");
    StartCoroutine(ShowCloseButton());
    StartCoroutine(LightDesign());
}

void SpinUIController::OnDisable() {
    closing_ = false;
}

void SpinUIController::SetCaption(const char* caption) {
    if (spinButton == nullptr)
        return;
    if (Platform::Transform* label = spinButton->transform()->Find("Text")) {
        if (auto* text = label->gameObject()->GetComponent<Platform::Text>())
            text->text = caption;
    }
}

// The caption tells the path a press takes: the free spin only while the spin
// manager offers it, the video spin otherwise (also once the next free spin has
// fallen due while the game ran).
void SpinUIController::InitializeRewardDate() {
    const GameData* saved = Saved();
    if (saved == nullptr)
        return;
    const Platform::DateTime now = Platform::Clock::UtcNow();
    timeLeft = static_cast<float>((saved->nextDailySpinTime - now).TotalSeconds());
    const char* caption = FreeSpinAvailable() ? kFreeSpinCaption : kVideoSpinCaption;
    if (now >= saved->nextDailySpinTime) {
        SetShown(spinCountDownText, false);
        SetCaption(caption);
        return;
    }
    SetShown(spinCountDownText, true);
    // During a countdown the button stays only for video spins: with two left it shows with the ad
    // image, with none left or on a TV just the countdown remains.
    if (saved->unUsedAdSpinAmount <= 0 || SelectedUIControlller::AmazonTvChecker()) {
        SetShown(spinButton, false);
        SetShown(spinButtonAdImage, false);
    } else {
        SetShown(spinButton, true);
        SetCaption(caption);
        SetShown(spinButtonAdImage, true);
    }
}

void SpinUIController::FetchGiftIconsValues() {
    const DailySpinManager* spins = DailySpinManager::instance;
    const std::vector<Spin>* slots =
        spins != nullptr && spins->scriptableSpinnerData ? spins->scriptableSpinnerData->Slots()
                                                         : nullptr;
    if (slots == nullptr)
        return;
    // Slots pair with texts and images by index, and a missing partner is skipped: eight slots
    // with six texts leave slots 6 and 7 without an amount.
    for (std::size_t i = 0; i < slots->size(); ++i) {
        if (i < spinItem_Text.size() && spinItem_Text[i] != nullptr)
            spinItem_Text[i]->text = std::to_string((*slots)[i].rewardAmount_Int);
        if (i < spinItem_Image.size() && spinItem_Image[i] != nullptr)
            spinItem_Image[i]->sprite = DailySpinManager::RewardTypeIcon((*slots)[i].rewardType);
    }
}

void SpinUIController::Update() {
    if (timeLeft > 0.0f) {
        timeLeft -= Platform::Time::deltaTime();
        // At 3725.5 seconds left this gives 1 hour, then floor(125.5 / 60) = 2 minutes, and a
        // remainder of 5.5 that floors to 5, shown as "Next Free 1:2:5" without padding zeros.
        hours = std::floor(timeLeft / 3600.0f);
        minutes = std::floor((timeLeft - hours * 3600.0f) / 60.0f);
        seconds = std::floor(std::fmod(timeLeft, 60.0f));
        // Made again only when a shown number changes, once a second.
        const std::array<float, 3> shown{hours, minutes, seconds};
        if (spinCountDownText != nullptr && shown != countdownShown_) {
            countdownShown_ = shown;
            spinCountDownText->text =
                "Next Free " + Whole(hours) + ":" + Whole(minutes) + ":" + Whole(seconds);
        }
    } else if (!alreadyInitialized) {
        alreadyInitialized = true;
        InitializeRewardDate();
    }
}

void SpinUIController::SpinButtonAction() {
    Click();
    LoadingCircle* wheel = LoadingCircle::instance;
    GameData* saved = Saved();
    if (closing_ || saved == nullptr)
        return;
    // A wheel without slots cannot spin: nothing is spent on it.
    if (wheel == nullptr || wheel->prize.empty() || wheel->anglePerItem <= 0.0f) {
        Platform::Log::Error("Prize wheel: no slots to spin");
        return;
    }
    const bool tv = SelectedUIControlller::AmazonTvChecker();
    if (FreeSpinAvailable()) {
        AnalyticsManager::LogEvent("Button_Pressed____Free_Spin");
        if (wheel->spinning)
            return;
        // The charge is written before the wheel starts, so quitting in the middle of a spin does
        // not bring the free spin back. Taken at 10:00 UTC, the next one falls due at 16:00.
        saved->nextDailySpinTime = Platform::Clock::UtcNow() + Platform::TimeSpan::FromHours(6);
        saved->unUsedAdSpinAmount = saved->freeAdSpinAmount;
        GameDataManager::instance->SaveGameData();
        // The save alone does not end the offer: this flag is what FreeSpinAvailable reads, and
        // left true it would make the next press free again.
        DailySpinManager::instance->freeSpinAvailable = false;
        SetShown(spinCloseButton, false);
        // ShowCloseButton ties the TV's back button to the close, so it is untied here, or it
        // could shut the popup under a turning wheel.
        if (tv)
            InputManager::UnsubscribeAllFromBackButton();
        SetShown(spinButton, false);
        wheel->StartSpining();
        return;
    }
    if (saved->unUsedAdSpinAmount <= 0 || tv) {
        SetShown(spinButton, false);
        SetShown(spinButtonAdImage, false);
        // Nothing left to spin: the close button takes the selection.
        if (spinCloseButton != nullptr)
            SelectedUIControlller::UpdatedSelectionToEventSystem(spinCloseButton->gameObject());
        return;
    }
    AnalyticsManager::LogEvent("Button_Pressed____Free_Ad_Spin");
    if (!wheel->spinning) {
        // Nothing is charged here: the count goes down in GiftForSpinVideoSuccess, so a video that
        // earns no reward costs no spin.
        if (AdController* ads = AdController::Instance())
            ads->ShowRewardedAdType(AdRewards::SpinFree, spinButton);
    }
}

void SpinUIController::GiftForSpinVideoSuccess() {
    GameData* saved = Saved();
    LoadingCircle* wheel = LoadingCircle::instance;
    // The popup closed while the video was asked for: its spin is kept for
    // the next opening rather than spent on a wheel that cannot turn.
    if (!isOpen() || saved == nullptr || wheel == nullptr || !wheel->CanSpin()) {
        Platform::Log::Warning("Prize wheel: the video spin came while the wheel cannot turn; "
                               "nothing is spent");
        return;
    }
    SetShown(spinCloseButton, false);
    if (SelectedUIControlller::AmazonTvChecker())
        InputManager::UnsubscribeAllFromBackButton();
    SetShown(spinButton, false);
    // Not tested against zero here, since SpinButtonAction asks for a video only while the count
    // is above zero. It is saved before the wheel starts, as with the free spin.
    saved->unUsedAdSpinAmount -= 1;
    GameDataManager::instance->SaveGameData();
    wheel->StartSpining();
}

void SpinUIController::ShowSpinCloseButton() {
    if (!closing_)
        SetShown(spinCloseButton, true);
}

void SpinUIController::SpinCloseButtonAction(bool /*useless*/) {
    AnalyticsManager::LogEvent("Button_Pressed____Spin_Close");
    Click();
    if (UIManager::instance != nullptr)
        UIManager::instance->uIPopupState = UIPopupState::MainMenuPopup;
    // This method does not test closing_ itself, so hiding the button, and on a TV dropping the
    // back handler, is what keeps the close from running twice.
    SetShown(spinCloseButton, false);
    if (SelectedUIControlller::AmazonTvChecker())
        InputManager::UnsubscribeAllFromBackButton();
    // Hidden at once: a spin begun in the second the close takes would be cut
    // off by it.
    SetShown(spinButton, false);
    closing_ = true;
    if (spinPopUpAnim != nullptr)
        spinPopUpAnim->Play("DailySpinPopup-anim-rev");
    StartCoroutine(DelayClosePopupButton());
}

Platform::Routine SpinUIController::ShowCloseButton() {
    co_await Platform::Seconds(1.0f);
    // A spin may have begun during the wait; it hid the close button, which then stays away until
    // ShowSpinCloseButton.
    if (closing_ || (LoadingCircle::instance != nullptr && LoadingCircle::instance->spinning))
        co_return;
    SetShown(spinCloseButton, true);
    if (SelectedUIControlller::AmazonTvChecker())
        InputManager::SubscribeSingleMethodToBackButton(this, &SpinUIController::SpinCloseButtonAction);
    if (!Shown(spinButton) && spinCloseButton != nullptr)
        SelectedUIControlller::UpdatedSelectionToEventSystem(spinCloseButton->gameObject());
}

Platform::Routine SpinUIController::LightDesign() {
    if (firstTimeLightDesign) {
        firstTimeLightDesign = false;
        co_await Platform::Seconds(1.5f);
    }
    const std::size_t count = lights.size();
    if (count == 0)
        co_return;
    auto light = [this](std::size_t i, const std::string& sprite) {
        if (i < lights.size() && lights[i] != nullptr)
            lights[i]->sprite = sprite;
    };
    // Each cycle runs three loops of one pattern, then the next cycle draws again.
    for (;;) {
        std::size_t i = 0;
        totalLoopCount = 0;
        const int design = Platform::Random::Range(0, 2);
        // The count goes up at the wrap, before that step is drawn, so a cycle ends one step into
        // its fourth round. Each step waits, which hands control back from this endless loop.
        while (totalLoopCount < 3) {
            if (design == 0) {
                if (i == count) {
                    i = 0;
                    ++totalLoopCount;
                }
                // One lit light runs round the ring: with 4 lights, step 0 darkens light 3 and
                // lights 0, step 1 darkens 0 and lights 1. The case for 0 is needed because i - 1
                // would wrap round in an unsigned index.
                light(i == 0 ? count - 1 : i - 1, lightOFF);
                light(i, lightON);
                ++i;
                co_await Platform::Seconds(0.15f);
            } else {
                if (i == count) {
                    i = 1;
                    ++totalLoopCount;
                    for (std::size_t k = 0; k < count; ++k)
                        light(k, lightOFF);
                }
                // Nothing is darkened between steps, so the lit part grows until the index reaches
                // count and the whole ring goes dark.
                light(i, lightON);
                ++i;
                co_await Platform::Seconds(0.1f);
            }
        }
    }
}

// Leaves the reversed animation a second to play. Deactivating comes last because it brings on
// OnDisable, which clears closing_; cleared earlier, the popup could take spins again while still
// closing.
Platform::Routine SpinUIController::DelayClosePopupButton() {
    co_await Platform::Seconds(1.0f);
    HomeUIController::BackFromPanel();
    gameObject()->SetActive(false);
}

}  // namespace Vellicor
