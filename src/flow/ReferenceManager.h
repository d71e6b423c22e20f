#pragma once

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace Platform {
class Button;
class GameObject;
class Text;
}  // namespace Platform

namespace Vellicor {

// Scene references that a few callers reach by one name: the play button that
// the level list presses after a scene load, the thrown paper roll, and the
// tile-set generator's three templates. The rest are held for the scene only.
// A second copy destroys its own object as it wakes.
class ReferenceManager : public Platform::Component {
  public:
    static inline ReferenceManager* instance = nullptr;

    Platform::Button* playButton = nullptr;
    Platform::Button* restartButton = nullptr;
    Platform::Button* pauseButton = nullptr;
    Platform::Button* resumeButton = nullptr;
    Platform::Button* videoAdReviveButton = nullptr;
    Platform::Button* otherReviveButton = nullptr;
    Platform::Button* gameOverRestartButton = nullptr;
    Platform::Button* levelCompletionButton = nullptr;
    Platform::GameObject* gameOverPanel = nullptr;
    Platform::GameObject* pausePanel = nullptr;
    Platform::GameObject* levelCompletePanel = nullptr;
    Platform::Text* versionText = nullptr;
    Platform::Text* currentLevelText = nullptr;
    const Platform::Template* tile = nullptr;
    const Platform::Template* obstacleTable = nullptr;
    const Platform::Template* coin = nullptr;
    Platform::GameObject* LevelProgression = nullptr;
    const Platform::Template* throwable = nullptr;
    Platform::GameObject* homePanel = nullptr;
    Platform::GameObject* dailyChallengePanel = nullptr;
    Platform::GameObject* shopPanel = nullptr;
    Platform::GameObject* goalsPanel = nullptr;
    Platform::GameObject* settingsPanel = nullptr;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Vellicor
