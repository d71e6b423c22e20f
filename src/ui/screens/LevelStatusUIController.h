#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace Vellicor {

// The level failed / level complete screen. For now the parts that the run
// flow fills and binds; the scene sets the references.
class LevelStatusUIController : public Platform::Component {
  public:
    static inline LevelStatusUIController* instance = nullptr;

    Platform::Text* status = nullptr;
    Platform::Text* score = nullptr;
    Platform::Text* coin = nullptr;
    Platform::Text* highestScore = nullptr;
    Platform::Text* currentLevel = nullptr;
    Platform::Text* nextLevel = nullptr;
    Platform::Image* levelFiller = nullptr;
    Platform::Text* levelFillerPercent = nullptr;
    Platform::GameObject* levelFailed_Panel = nullptr;
    Platform::GameObject* levelComplete_Panel = nullptr;
    Platform::Button* gameOverHomeButton = nullptr;
    Platform::Button* gameOverReplyButton = nullptr;
    bool forTutorial = false;
    bool forLocked = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace Vellicor
