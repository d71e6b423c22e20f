#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "runner/AIInput.h"
#include "runner/JumpController.h"
#include "runner/LaneSwitchController.h"
#include "runner/RunnerEnums.h"
#include "runner/SlideController.h"
#include "runner/TurnController.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Vellicor {

class PlayerStatsManager;

/*
 * The boss who chases the runner.
 *
 * In the main menu it plays the opening scene, a walk up behind the runner's
 * starting place. During the camera's opening sweep it is stepped forward with
 * the runner, then left behind. At the runner's first stumble (at once in the
 * tutorial) it enters: placed 5 behind, it closes to 3 behind and then keeps
 * the runner's pace plus 0.2 units per second, following its lane and height,
 * until something banishes it (it falls back and is parked at (0, 0, -100))
 * or its touch ends the run. After the runner's death it runs in and catches
 * the runner.
 *
 *   Idle --InitiateAIEntry--> Entering --routine ends--> Chasing
 *   Chasing --BanishAI--> Banishing --routine ends--> Idle (parked)
 *   Chasing + runner dead --> Run-in --under 1.5 behind--> caught
 *
 * An entry is refused unless the boss is idle (and while the runner flies); a
 * banish is refused while one has begun and not been undone by an entry or a
 * reset. The opening walk, the entry and the banish are per-frame routines
 * that do not look at the pause; the chase and the run-in move in the physics
 * step, the chase only while the world is not paused.
 *
 * Below the live fields sit those of an older chase design that nothing
 * reaches (ForwardMovement and the operations after it).
 */
class AIMovementController : public Platform::Component {
  public:
    static inline AIMovementController* instance = nullptr;

    Platform::Transform* aiTransform = nullptr;
    Platform::Transform* aiModelParent = nullptr;
    Platform::GameObject* aiModel = nullptr;
    bool isAssBeatingVibrationActive = false;
    Platform::Vector3 beginningStartAIPosition{0.5f, 0.0f, -12.0f};
    Platform::Quaternion beginningStartAIRotation =
        Platform::Quaternion::Euler(0.0f, -17.12f, 0.0f);
    Platform::Vector3 beginningEndAIPosition{0.5f, 0.0f, -2.0f};
    Platform::Quaternion beginningEndAIRotation = Platform::Quaternion::Euler(0.0f, -10.0f, 0.0f);
    Platform::RoutineHandle dramaCoroutine;
    Platform::Vector3 initAIPosLane;
    Platform::Vector3 tarAIPosLane;
    Platform::Vector3 currAIPosLane;
    Platform::Vector3 prevAIPosLane;
    Platform::Vector3 resultLane;
    // Written at entry; nothing reads it.
    Platform::Vector3 tarAIPos;
    Platform::Vector3 currAIPos;
    Platform::Vector3 prevAIPos;
    Platform::Vector3 result;
    bool hasEntered = false;
    bool isInitiating = false;
    bool isBanishing = false;

    // --- The older chase logic --------------------------------------------------
    AIInputType currentInput = AIInputType::laneSwitch;
    PlayerStates aiState = PlayerStates::Idle;
    Lanes aiCurrentLane = Lanes::MiddleLane;
    std::vector<AIInput> aiInputs;
    std::unique_ptr<LaneSwitchController> laneSwitchController;
    std::unique_ptr<JumpController> jumpController;
    std::unique_ptr<SlideController> slideController;
    std::unique_ptr<TurnController> turnController;
    float playerToAiInitialDistance = 10.0f;
    bool isOnScene = false;
    bool throwAndHit = false;
    bool isPaused = false;
    float timer = 0.0f;
    Platform::Vector3 distance;
    Platform::Vector3 distA;
    Platform::Vector3 distB;

    void Awake() override { instance = this; }
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // --- The live behaviour --------------------------------------------------------
    void InitialAISet();
    void EntryDrama();
    void CancelInitialCoroutineImmediate();
    void TransitionToTrack();
    void InitiateAIEntry();
    void BanishAI();
    void MoveAIOnLaneChange(float lerpTime, float targetLerpTime);
    void AIYAdjustment();
    void ResetAI();
    void RepositionAI();
    void AiAdditionalMove();

    // --- The older chase logic (nothing calls it) ----------------------------------
    void ForwardMovement();
    void CalculateDistanceFromPlayer();
    void ComeToOnScene(float targetPosition);
    void GoBackToInitialPosition();
    void ComeToPlayer();
    void ResetAiAfterRevive();
    void ThrowAndHit();
    void AIAction(AIInput input);
    void RegisterAIInput(AIInput input);

  private:
    Platform::Routine EntryDramaRoutine();
    Platform::Routine AIEnter();
    Platform::Routine AIBanish();
    Platform::Routine Glide(float behind);
    void ShowThrowButton(bool shown) const;
    void MoveAlongForward(float speed);
    void GameOver();
};

// The falls of the jump and the slide: a runner that is now lower than the
// boss brings it down to its height.
inline void FollowDownWithBoss(const Platform::Transform& runner) {
    AIMovementController* boss = AIMovementController::instance;
    if (boss != nullptr && runner.position().y < boss->transform()->position().y)
        boss->AIYAdjustment();
}

}  // namespace Vellicor
