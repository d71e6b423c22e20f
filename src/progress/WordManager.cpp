/*
 * Advances the daily word and runs the countdown to the next check, with the lasting progress kept
 * in GameDataManager's gameData. Start calls InitializeWordDate, which stamps the dates on first
 * use or lets CheckNextDayEligibleReward move the word on, and then SetWordTimer sets the
 * countdown. Update runs it down and raises wordTimerCompleted, after which
 * ResetWordAfterTimeCompleted repeats the start-up path and redraws the panels. `now` must be
 * refreshed before SetWordTimer, because the countdown and the day count are both measured from
 * it.
 */
#include "progress/WordManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "flow/GameSession.h"
#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "progress/DailyClock.h"
#include "progress/GameDataManager.h"
#include "ui/screens/WordhuntUIController.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

const Platform::TimeSpan kDay = Platform::TimeSpan::FromHours(24);

// Points into the manager's own data, so writes through it change the live values directly; each
// group of writes below ends with Save().
GameData* Saved() {
    return GameDataManager::instance != nullptr ? &GameDataManager::instance->gameData : nullptr;
}

void Save() {
    if (GameDataManager::instance != nullptr)
        GameDataManager::instance->SaveGameData();
}

}  // namespace

void WordManager::Awake() {
    if (instance == nullptr)
        instance = this;
    if (!scriptableDailyWords)
        scriptableDailyWords = Platform::Resources::Load<DailyWords>(DailyWords::kPath);
    if (!scriptableDailyWordGiftIcons) {
        scriptableDailyWordGiftIcons =
            Platform::Resources::Load<DailyWordGiftIcons>(DailyWordGiftIcons::kPath);
    }
}

void WordManager::Start() {
    InitializeWordDate();
}

// Only the registered copy clears the pointer, so destroying a spare one leaves the first in
// place.
void WordManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

int WordManager::TodaysWordIndex() const {
    const GameData* saved = Saved();
    if (!scriptableDailyWords || scriptableDailyWords->dailyWords.empty() || saved == nullptr)
        return -1;
    const int last = static_cast<int>(scriptableDailyWords->dailyWords.size()) - 1;
    // With 10 words `last` is 9: a saved 12 reads 9 and a negative value reads 0, while the saved
    // number itself stays unchanged.
    return std::clamp(saved->lastDailyWord, 0, last);
}

const Word* WordManager::TodaysWord() const {
    const int index = TodaysWordIndex();
    return index < 0 ? nullptr : &scriptableDailyWords->dailyWords[static_cast<std::size_t>(index)];
}

void WordManager::InitializeWordDate() {
    GameData* saved = Saved();
    if (saved == nullptr)
        return;
    now = Platform::Clock::UtcNow();
    if (NeverSet(saved->firstDailyWordTime)) {
        saved->firstDailyWordTime = now;
        saved->lastDailyWordTime = now;
        saved->nextWordDayTime = saved->lastDailyWordTime + kDay;
        saved->lastDailyWord = 0;
        saved->wordCountIndex = 0;
        Save();
    } else {
        CheckNextDayEligibleReward();
    }
    SetWordTimer();
}

void WordManager::CheckNextDayEligibleReward() {
    GameData* saved = Saved();
    if (saved == nullptr)
        return;
    now = Platform::Clock::UtcNow();
    if (now < saved->nextWordDayTime) {
        Platform::Log::Info("Its word same day!");
        return;
    }
    const int words = scriptableDailyWords ? static_cast<int>(scriptableDailyWords->dailyWords.size())
                                           : 0;
    // With 10 words the index stops at 9. A missing or empty list makes the limit -1, so index 0
    // also stops here and nothing is written.
    if (saved->lastDailyWord >= words - 1)
        return;
    saved->lastDailyWord += 1;
    // The count and the gift flag belong to one word, so they are cleared together with the step
    // to the next.
    saved->wordCountIndex = 0;
    saved->wordGiftCollected = false;
    saved->lastDailyWordTime = now;
    // Counted from now, not from the old deadline: a player back after 70 hours gets one new word
    // and a full 24 hours for it.
    saved->nextWordDayTime = now + kDay;
    Save();
}

void WordManager::SetWordTimer() {
    const GameData* saved = Saved();
    if (saved == nullptr)
        return;
    // If the first word came 30 hours ago, one whole day has passed, the day number is 2, the mark
    // lies at hour 48 and the timer gets 18 hours, or 64800 seconds.
    const Platform::DateTime mark =
        saved->firstDailyWordTime + Platform::TimeSpan::FromHours(24.0 * CheckWhichDayItIs());
    dailyWordTimer = static_cast<float>((mark - now).TotalSeconds());
}

int WordManager::CheckWhichDayItIs() {
    const GameData* saved = Saved();
    if (saved == nullptr)
        return 1;
    checkDay = WholeDaysSince(saved->firstDailyWordTime, now);
    return checkDay + 1;
}

void WordManager::Update() {
    if (dailyWordTimer > 0.0f && !wordTimerCompleted) {
        dailyWordTimer -= Platform::Time::deltaTime();
        // 3725.5 seconds left gives 1 hour, 2 minutes and 5 seconds.
        hours = std::floor(dailyWordTimer / 3600.0f);
        minutes = std::floor((dailyWordTimer - hours * 3600.0f) / 60.0f);
        seconds = std::floor(std::fmod(dailyWordTimer, 60.0f));
    } else if (dailyWordTimer <= 0.0f) {
        hours = minutes = seconds = 0.0f;
        wordTimerCompleted = true;
    }
    // A finished countdown waits here until the session state is Unset, so the word does not
    // change in the middle of a session.
    if (GameSession::instance != nullptr &&
        GameSession::instance->gsData.gameSessionState == GameSessionState::Unset) {
        ResetWordAfterTimeCompleted();
    }
}

void WordManager::ResetWordAfterTimeCompleted() {
    if (!wordTimerCompleted)
        return;
    InitializeWordDate();
    for (WordhuntUIController* panel : Platform::FindObjectsOfType<WordhuntUIController>()) {
        panel->ClearWordPanel();
        panel->FillWordPanel();
    }
    // Update counts down only while this is false, so it is cleared once the new timer is in
    // place.
    wordTimerCompleted = false;
}

bool WordManager::WordCollectAvailable() const {
    const Word* word = TodaysWord();
    const GameData* saved = Saved();
    return word != nullptr && saved != nullptr &&
           saved->wordCountIndex >= static_cast<int>(word->words.size()) &&
           !saved->wordGiftCollected;
}

// Tests neither the letter count nor the gift flag; that is the job of WordCollectAvailable.
void WordManager::AutoWordCollect(std::function<void()> callback) {
    levelStatusActivatorCallback = std::move(callback);
    const Word* word = TodaysWord();
    GameData* saved = Saved();
    UIManager* ui = UIManager::instance;
    // Without a popup to collect, the screen that waits for it comes at once.
    if (word == nullptr || saved == nullptr || ui == nullptr) {
        if (levelStatusActivatorCallback)
            levelStatusActivatorCallback();
        return;
    }
    {
        ui->uIPopupState = UIPopupState::WordAutoRewardCollectPopup;
        ui->DemoGift(word->dailyWordGiftType,
                     "Collect " + std::to_string(word->rewardCount) + " " +
                         std::string(Platform::NameOf(word->dailyWordGiftType)) +
                         " For Word Hunt Reward!",
                     word->rewardCount, true);
    }
    // Marked without waiting for the callback, so WordCollectAvailable answers false from here
    // until the next word clears the flag.
    saved->wordGiftCollected = true;
    Save();
}

}  // namespace Vellicor
