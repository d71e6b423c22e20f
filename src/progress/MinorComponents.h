#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
}

namespace Vellicor {

// Sound and music are the audio manager's: this component's steps do nothing.
class SettingsManager : public Platform::Component {
  public:
    void Start() override {}
    void InitializeSoundMusicSettings() {}
    void PauseMusic() {}
    void UnPauseMusic() {}
};

// A button that doubles a reward, held for the scene; it does nothing itself
// (its start and per-frame steps are the empty ones every component has, so
// it costs no frame).
class RewardDoubler : public Platform::Component {
  public:
    Platform::Button* rewardDoubler = nullptr;
};

}  // namespace Vellicor
