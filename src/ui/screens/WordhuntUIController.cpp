/*
 * Shows today's word as a row of letter tiles with its gift, and presents the gift when the
 * collect button is pressed. Enabling fills the panel from WordManager's word and the saved game
 * and disabling empties the tile row, so the tiles show the progress as of the last fill, while
 * Update keeps only the countdown current. Progress is the saved wordCountIndex, a count of
 * letters found from the front of the word; together with wordGiftCollected it decides whether the
 * button can be pressed.
 */
#include "ui/screens/WordhuntUIController.h"

#include <array>
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/DailySpinManager.h"
#include "progress/GameDataManager.h"
#include "progress/WordManager.h"
#include "services/AnalyticsManager.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

GameData* Saved() {
    return GameDataManager::instance != nullptr ? &GameDataManager::instance->gameData : nullptr;
}

const Word* TodaysWord() {
    return WordManager::instance != nullptr ? WordManager::instance->TodaysWord() : nullptr;
}

// Cuts the decimals, so 7.0 reads "7" rather than the "7.000000" that std::to_string makes of a
// float.
std::string Whole(float value) {
    return std::to_string(static_cast<long long>(value));
}

}  // namespace

void WordhuntUIController::Awake() {
    if (hasCollectButton && collectButton != nullptr)
        collectButton->onClick.Add(this, &WordhuntUIController::WordCompleteRewardCollectButton);
}

void WordhuntUIController::OnEnable() {
    FillWordPanel();
}

void WordhuntUIController::OnDisable() {
    ClearWordPanel();
}

void WordhuntUIController::FillWordPanel() {
    const Word* word = TodaysWord();
    const GameData* saved = Saved();
    if (word == nullptr || saved == nullptr)
        return;
    if (giftText != nullptr)
        giftText->text = std::to_string(word->rewardCount);
    if (giftIcon != nullptr)
        giftIcon->sprite = DailySpinManager::RewardTypeIcon(word->dailyWordGiftType);
    // A word of 5 letters becomes collectable at a count of 5 and stays so until the gift flag is
    // set.
    const bool collectable = saved->wordCountIndex >= static_cast<int>(word->words.size()) &&
                             !saved->wordGiftCollected;
    if (collectButton != nullptr)
        collectButton->interactable = collectable;
    if (collectable && hasCollectButton && wordGiftCollectAnim != nullptr)
        wordGiftCollectAnim->Play("wordGiftCollectAnim");
    // Adds tiles without clearing, so the row must be empty by now: OnDisable and RefreshWordPanel
    // see to that, and a second FillWordPanel alone would double the letters.
    CreateWordItems();
}

void WordhuntUIController::CreateWordItems() {
    const Word* word = TodaysWord();
    const GameData* saved = Saved();
    if (word == nullptr || saved == nullptr || letterSpawnTransform == nullptr ||
        !letterForDailyWord.build)
        return;
    // Counts down as the tiles are made, so the first ones get the found look: for "CAT" with a
    // count of 2, C and A are found and T is not. A repeated letter goes by its place, not its
    // character.
    int found = saved->wordCountIndex;
    for (const char letter : word->words) {
        Platform::GameObject* tile =
            Platform::Instantiate(letterForDailyWord, letterSpawnTransform->transform(), false);
        tile->SetActive(true);
        auto* background = tile->GetComponent<Platform::Image>();
        Platform::Transform* child = tile->transform()->Find("Letter");
        auto* text = child != nullptr ? child->gameObject()->GetComponent<Platform::Text>() : nullptr;
        if (text != nullptr)
            text->text.assign(1, letter);
        const bool isFound = found > 0;
        if (background != nullptr)
            background->sprite = isFound ? foundLetter : notFoundLetter;
        if (text != nullptr)
            text->color = isFound ? foundColor : notFoundColor;
        if (isFound)
            --found;
    }
}

// The tiles go at once from the row, so that tiles made in the same frame lay
// out alone; the objects follow at the frame's end.
void WordhuntUIController::ClearWordPanel() {
    if (letterSpawnTransform == nullptr)
        return;
    Platform::Transform* row = letterSpawnTransform->transform();
    // The loop ends because unparenting lowers childCount at once; with Destroy alone the same
    // last child would come up again and again.
    while (row->childCount() > 0) {
        Platform::GameObject* tile = row->GetChild(row->childCount() - 1)->gameObject();
        tile->SetActive(false);
        tile->transform()->SetParent(nullptr);
        Platform::Destroy(tile);
    }
}

void WordhuntUIController::RefreshWordPanel() {
    ClearWordPanel();
    FillWordPanel();
}

// The text is made again only when a shown number changes, once a second.
void WordhuntUIController::Update() {
    const WordManager* words = WordManager::instance;
    if (timerText == nullptr || words == nullptr)
        return;
    const std::array<float, 3> shown{words->hours, words->minutes, words->seconds};
    // A text that has been emptied is written again even when the numbers have not changed.
    if (shown == timerShown_ && !timerText->text.empty())
        return;
    timerShown_ = shown;
    timerText->text = "Time Left\n" + Whole(words->hours) + ":" + Whole(words->minutes) + ":" +
                      Whole(words->seconds);
}

void WordhuntUIController::WordCompleteRewardCollectButton() {
    AnalyticsManager::LogEvent("Button_Pressed____DailyChallenges_WordGift_Collect");
    const Word* word = TodaysWord();
    GameData* saved = Saved();
    if (word == nullptr || saved == nullptr)
        return;
    if (UIManager* ui = UIManager::instance) {
        ui->DemoGift(word->dailyWordGiftType,
                     "You've Got " + std::to_string(word->rewardCount) + " " +
                         std::string(Platform::NameOf(word->dailyWordGiftType)) + "!",
                     word->rewardCount, true);
    }
    // Set before the save is written, so that after a restart FillWordPanel finds the gift taken
    // and leaves the button dead.
    saved->wordGiftCollected = true;
    if (GameDataManager::instance != nullptr)
        GameDataManager::instance->SaveGameData();
    if (collectButton != nullptr) {
        // The flag was set just above, so this comes out false and the button goes dead at once,
        // without waiting for the next fill.
        collectButton->interactable =
            saved->wordCountIndex >= static_cast<int>(word->words.size()) && !saved->wordGiftCollected;
    }
    if (hasCollectButton && wordGiftCollectAnim != nullptr)
        wordGiftCollectAnim->Rebind();
}

}  // namespace Vellicor
