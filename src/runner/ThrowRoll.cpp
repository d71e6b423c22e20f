/*
 * Fills the roll counter from the game data when the object is enabled and whenever UpdateAmount
 * is called.
 */
#include "runner/ThrowRoll.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/GameDataManager.h"
#include "ui/shell/SelectedUIControlller.h"

namespace Vellicor {

void ThrowRoll::Awake() {
    if (instance == nullptr)
        instance = this;
}

void ThrowRoll::Start() {
    if (menuButtonImage != nullptr)
        menuButtonImage->SetActive(SelectedUIControlller::AmazonTvChecker());
}

void ThrowRoll::OnEnable() {
    if (totalAmount != nullptr)
        totalAmount->gameObject()->SetActive(true);
    UpdateAmount();
}

void ThrowRoll::OnDestroy() {
    // A later duplicate must not clear the first one's registration when it goes.
    if (instance == this)
        instance = nullptr;
}

void ThrowRoll::UpdateAmount() {
    // Without a text or game data the call changes nothing, and the next one catches up.
    if (totalAmount == nullptr || GameDataManager::instance == nullptr)
        return;
    totalAmount->text =
        "x" + std::to_string(GameDataManager::instance->gameData.resource.totalToiletPaperRolls);
}

}  // namespace Vellicor
