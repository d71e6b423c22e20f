#pragma once

#include "platform/core/Component.h"
#include "ui/shell/PauseType.h"
#include "ui/shell/UIPopupState.h"

namespace Platform {
class Button;
class GameObject;
class Transform;
}  // namespace Platform

namespace Vellicor {

class GameOverUIWaitTimer;

// The interface's spine. For now the panels and fields that the run flow and
// the input use; the scene sets the references.
class UIManager : public Platform::Component {
  public:
    static inline UIManager* instance = nullptr;

    Platform::Button* playButton = nullptr;
    Platform::GameObject* HomeStuff = nullptr;
    Platform::GameObject* ExitPanel = nullptr;
    Platform::GameObject* AbilityHolder = nullptr;
    Platform::GameObject* ThrowingButton = nullptr;
    Platform::GameObject* GameEndPanelHeader = nullptr;
    Platform::GameObject* InGameMenuHeader = nullptr;
    Platform::GameObject* PausePanel = nullptr;
    Platform::GameObject* LevelStatusUIPanel = nullptr;
    Platform::Transform* menuCanvas = nullptr;
    Platform::Transform* inGameCanvas = nullptr;
    GameOverUIWaitTimer* gameOverUIWaitTimer = nullptr;

    bool hasPopedUpGift = false;
    PauseType pauseType = PauseType::Unset;
    UIPopupState uIPopupState = UIPopupState::Unset;

    void Awake() override;
    void OnDestroy() override;

    // False while there is no interface in the scene.
    static bool GiftPopupShowing() { return instance != nullptr && instance->hasPopedUpGift; }
};

}  // namespace Vellicor
