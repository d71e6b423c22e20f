#pragma once

#include "platform/core/Component.h"

namespace Vellicor {

class GameState;

// An older holder of the state machine, before GameManager took the role.
// Nothing calls it and nothing writes its states.
class GameStateManager : public Platform::Component {
  public:
    static inline GameStateManager* instance = nullptr;

    GameState* previousState = nullptr;
    GameState* currentState = nullptr;
    GameState* nextState = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void InitiateStateMachine() {}
};

}  // namespace Vellicor
