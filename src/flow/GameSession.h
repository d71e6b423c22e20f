#pragma once

#include "flow/GameSessionData.h"
#include "platform/core/Component.h"

namespace Vellicor {

// Holds the run session record and counts its play and pause time.
class GameSession : public Platform::Component {
  public:
    static inline GameSession* instance = nullptr;

    GameSessionData gsData;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void InitiateGameSession();
    void ResetGameSession();
    void DyingGameSession();
    void PauseGameSession();
    void ResumeGameSession();
};

}  // namespace Vellicor
