/*
 * Builds a ranked list of rows from authored entries and slips the player's own row in at the
 * right place. Awake loads the data and stretches the container once; each enable reads the best
 * score and creates the rows, and each disable destroys them. The close button only starts the
 * exit animation and a coroutine, whose final step deactivates the panel and so brings on that
 * cleanup. The entries must be ordered from highest to lowest, as the player goes in at the first
 * match.
 */
#include "ui/screens/LeaderboardUIController.h"

#include <vector>

#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimator.h"
#include "progress/GameDataManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "ui/shell/HomeUIController.h"

namespace Vellicor {

namespace {

// A row without the named child, or a child without a text, is left as it is.
void SetChildText(Platform::GameObject& row, const char* child, const std::string& text) {
    if (Platform::Transform* found = row.transform()->Find(child)) {
        if (auto* label = found->gameObject()->GetComponent<Platform::Text>())
            label->text = text;
    }
}

std::string Rank(int rank) {
    return std::to_string(rank) + ".";
}

}  // namespace

void LeaderboardUIController::Awake() {
    if (instance == nullptr)
        instance = this;
    if (!scriptableLeaderboardData) {
        scriptableLeaderboardData =
            Platform::Resources::Load<LeaderboardData>(LeaderboardData::kPath);
    }
    playerName = "You";
    if (parentOfLeaderboadItems != nullptr) {
        // Needs the data loaded above, as the entry count sets the height.
        const std::size_t entries =
            scriptableLeaderboardData ? scriptableLeaderboardData->leaderboardData.size() : 0;
        Platform::Vector2 size = parentOfLeaderboadItems->sizeDelta;
        // Adds to the authored height, with one extra row for the player: 20 entries at 110 add 21
        // * 110 = 2310. It belongs in Awake because repeating it at each opening would add the
        // amount again.
        size.y += static_cast<float>(entries + 1) * rowHeight;
        parentOfLeaderboadItems->sizeDelta = size;
    }
    if (leaderboardCloseButton != nullptr)
        leaderboardCloseButton->onClick.Add(this, &LeaderboardUIController::LeaderboardCloseButtonAction);
}

void LeaderboardUIController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void LeaderboardUIController::OnEnable() {
    playerScore = GameDataManager::instance != nullptr
                      ? GameDataManager::instance->gameData.score.highestScore
                      : 0;
    if (leaderboardPopUpAnim != nullptr)
        leaderboardPopUpAnim->Play("LeaderboardPopup-anim");
    CreateLeaderboardItems();
}

void LeaderboardUIController::OnDisable() {
    // Must be reset, or the next opening would take the player as already placed and leave his row
    // out.
    playerLeaderboardPositionSet = false;
    if (parentOfLeaderboadItems == nullptr)
        return;
    // The rows are gathered first so that destroying them cannot disturb the walk over the
    // container's children.
    std::vector<Platform::GameObject*> rows;
    for (Platform::Transform* child : parentOfLeaderboadItems->transform()->children())
        rows.push_back(child->gameObject());
    for (Platform::GameObject* row : rows)
        Platform::Destroy(row);
}

Platform::GameObject* LeaderboardUIController::MakeRow(const std::string& rank,
                                                       const std::string& name, int score) {
    Platform::GameObject* row =
        Platform::Instantiate(LeaderboardItemholderTemplate, parentOfLeaderboadItems->transform(),
                              false);
    SetChildText(*row, "Rank No", rank);
    SetChildText(*row, "Name", name);
    SetChildText(*row, "Score", std::to_string(score));
    return row;
}

void LeaderboardUIController::CreateLeaderboardItems() {
    if (parentOfLeaderboadItems == nullptr || !LeaderboardItemholderTemplate.build)
        return;
    int rank = 0;
    // The player's row, in his colour and bar, goes in where he stands.
    const auto placePlayer = [&] {
        // The variable rank holds the number of rows made so far, so this row takes the next
        // number and the entry after it the one following.
        Platform::GameObject* player = MakeRow(Rank(rank + 1), playerName, playerScore);
        if (auto* bar = player->GetComponent<Platform::Image>()) {
            // With no bar picture set, the row keeps the template's sprite but still takes the
            // player's colour.
            if (!playerBar.empty())
                bar->sprite = playerBar;
            bar->color = playerColor;
        }
        playerLeaderboardPositionSet = true;
        rank += 1;
    };
    if (scriptableLeaderboardData) {
        for (const PlayerData& entry : scriptableLeaderboardData->leaderboardData) {
            // With entries 900, 500 and 100 and a player score of 500, the rows are 900 as 1, the
            // player as 2, the other 500 as 3 and 100 as 4. The flag stops later, lower entries
            // from placing him again.
            if (playerScore >= entry.highScore && !playerLeaderboardPositionSet)
                placePlayer();
            MakeRow(Rank(rank + 1), entry.name, entry.highScore);
            rank += 1;
        }
    }
    // Reached when every entry beats the player, and also when there are no entries, where he
    // stands alone at rank 1.
    if (!playerLeaderboardPositionSet)
        placePlayer();
}

void LeaderboardUIController::LeaderboardCloseButtonAction() {
    AnalyticsManager::LogEvent("Button_Pressed____Leaderboard_Close");
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
    if (leaderboardPopUpAnim != nullptr)
        leaderboardPopUpAnim->Play("LeaderboardPopup-anim-rev");
    StartCoroutine(CloseAfterAnimation());
}

// Hiding comes last because this coroutine belongs to the object it deactivates; the home screen
// is restored before that.
Platform::Routine LeaderboardUIController::CloseAfterAnimation() {
    co_await Platform::Seconds(0.8f);
    HomeUIController::BackFromPanel();
    gameObject()->SetActive(false);
}

}  // namespace Vellicor
