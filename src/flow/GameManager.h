#pragma once

#include <functional>
#include <map>
#include <memory>

#include "flow/GameConfigurationData.h"
#include "flow/GameState.h"
#include "platform/core/Component.h"

namespace Vellicor {

/*
 * The run controller: owns one object per game state and the switch between
 * them, and the global run flags that every moving part reads each step.
 * A switch takes two steps: SetNextState records the target, and the swap
 * (UpdateToNextState, called by the leaving state at the end of its
 * OnStateStay) makes it current and enters it.
 */
class GameManager : public Platform::Component {
  public:
    static inline GameManager* instance = nullptr;

    std::map<GameStateName, std::unique_ptr<GameState>> gameStates;
    GameState* previousState = nullptr;
    GameState* currentState = nullptr;
    GameState* nextState = nullptr;
    GameConfigurationData configurationData;
    bool isPaused = false;
    bool hasStopped = false;
    bool isDebuging = false;
    float globalSpeedFactor = 1.0f;
    Platform::RoutineHandle speedRoutine;
    bool isSlowing = false;
    bool exitPaused = false;
    bool isDyingPanelActive = false;
    bool isSkipingTapInput = false;
    bool isPausable = false;
    bool focusStatusGlobal = true;
    bool pauseStatusGlobal = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    // The machine reads the back key before the input manager empties the back event.
    int executionPriority() const override { return -100; }

    static std::unique_ptr<GameState> GetGameStates(GameStateName name);
    void SetNextState(GameStateName name);
    void UpdateToNextState();
    void GlobalPause();
    void ResetGame();
    void RepositionGlobal();

    // Speed ramps and the level-end celebration.
    void TriggerSlowStop();
    void TriggerSlowFast();
    void TriggerLevelCelebration();
    void SetGlobalAnimationSpeed(float speed);
    void ResetGlobalSpeed();
    // The runner's and the boss's animation speeds alone, the world's kept.
    void SetCharacterAnimationSpeeds(float speed);
    void ResetCharacterAnimationSpeeds();

    Platform::Routine InitiateStateMachine();
    // Unused alternatives of the start-up.
    Platform::Routine WaitForInitializeManager();
    void StartStatePlay(std::function<void()> action);
    void ResetRunFlags();

    template <class T>
    T* State(GameStateName name) const {
        const auto it = gameStates.find(name);
        return it == gameStates.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }

  private:
    Platform::Routine SlowStop();
    Platform::Routine SlowFast();
    Platform::Routine LevelCelebration();
};

}  // namespace Vellicor
