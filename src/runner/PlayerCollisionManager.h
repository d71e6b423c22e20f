#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "runner/LaneSwitchController.h"
#include "runner/RunnerEnums.h"
#include "ui/shell/SelectedUIControlller.h"

namespace Platform {
class CapsuleCollider;
class Collider;
class GameObject;
}  // namespace Platform

namespace Vellicor {

class PlayerMovementController;
class PlayerStatsManager;

enum class RotationDirections : int { Unset = -1, Bi = 0, Left = 1, Right = 2 };

/*
 * The runner's contact rules, on the runner's object beside its trigger
 * capsule: every volume the capsule enters is judged by its tag. Obstacles
 * are analysed into where they were struck, which becomes a stumble or a
 * death; tutorial input points arm the expected input and slow the world to a
 * stop; the boss kills once the opening sweep is over; the four power-up
 * pick-ups switch their power-up on; a ceiling ends a jump's rise.
 *
 * Per life the runner goes clean -> stumbled -> dead, or straight to dead on a
 * head-on hit, a falling landing on a low obstacle or the boss. A second
 * stumble of any kind kills. A revive or a hoverboard crash clears the area
 * around the runner and makes it clean and running again, after a quarter
 * second in which the world stands still.
 *
 * A hit is analysed as it stood when the runner's box first met the
 * obstacle's during the last physics step: at top speed one step carries the
 * runner half a unit, deeper than the front band of a thin obstacle, so the
 * pose at the end of the step would misplace the hit. The step's own motion
 * (forward movement and gravity) is undone back to the moment of touching;
 * moves made by the routines between steps count as made at the step's start.
 *
 * The hit regions, one per axis: across the obstacle 0 left, 1 middle,
 * 2 right; along the runner's height 3 low, 4 middle, 5 high; along the
 * obstacle's depth 6 front, 7 beside, 8 back.
 *
 * The rules are shared with a second collision component that no scene
 * uses: `Self` is the component class, whose class-wide instance and
 * turn-zone events are its own, and `TvFocus` the focus controller whose
 * device test the input points ask. The members are defined in
 * PlayerCollisionManager.cpp, for each component class.
 */
template <class Self, class TvFocus>
class BasicPlayerCollisionManager : public Platform::Component {
  public:
    using HitRegions = std::array<int, 3>;  // across, height, depth

    static constexpr int kLeft = 0, kMiddle = 1, kRight = 2;
    static constexpr int kLow = 3, kMiddleHeight = 4, kHigh = 5;
    static constexpr int kFront = 6, kBeside = 7, kBack = 8;

    static inline Self* instance = nullptr;

    PlayerStatsManager* plStMngr = nullptr;
    // The analysis reads the state record's capsule instead.
    Platform::CapsuleCollider* playerCapsuleCollider = nullptr;
    RotationDirections nextRotationDirection = RotationDirections::Unset;  // not read
    // Only the exit event is ever raised.
    static inline Platform::Event<> TurnZoneEnterEvent;
    static inline Platform::Event<> TurnZoneExitEvent;
    static inline Platform::Event<> TurnZoneStayEvent;
    Platform::GameObject* currentTurnZone = nullptr;
    Platform::GameObject* currentTurnZoneForAI = nullptr;
    std::unique_ptr<LaneSwitchController> laneSwitchController;  // not used here
    Lanes obstacleLane = Lanes::Unset;
    float obstacleCornerOffset = 18.0f;  // not read
    float hitXOffset = 0.5f;
    float hitMinOffset = 0.25f;
    float hitMaxOffset = 0.75f;
    float hitZOffset = 31.0f;  // not read

    // Before the movement controller, so that a fixed step's start pose is
    // taken before the step moves the runner.
    int executionPriority() const override { return -1; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

    // The regions of a hit on `other` as it stood at the touch; sets `obstacleLane`.
    HitRegions AnalizeHit(Platform::Collider& other);
    // The regions from the two boxes and the z of the runner's position.
    HitRegions AnalizeHit(const Platform::Bounds& runner, const Platform::Bounds& obstacle,
                          float runnerZ);
    void CheckHitResult(const HitRegions& regions);
    Lanes CalculateObstacleLane(const Platform::Bounds& obstacle) const;
    void TriggerStumble(StumbleLocation location);
    // The caller sets the death reason first.
    void TriggerDeath();
    void ClearAreaAroundPlayer();
    // The touchdown of a jetpack's landing: see the definition.
    void ClearTheLanding();
    Platform::Routine MakePlayerWait();
    void PlayCollectionParticle();
    void Reset();
    // Nothing calls it.
    void RecordInputForAI();

    // Nothing calls these.
    template <class T>
    static void SubscribeToTurnZoneEnterEvent(T* receiver, void (T::*handler)()) {
        TurnZoneEnterEvent.Add(receiver, handler);
    }
    template <class T>
    static void UnsubscribeFromTurnZoneEnterEvent(T* receiver, void (T::*handler)()) {
        TurnZoneEnterEvent.Remove(receiver, handler);
    }
    template <class T>
    static void SubscribeToTurnZoneExitEvent(T* receiver, void (T::*handler)()) {
        TurnZoneExitEvent.Add(receiver, handler);
    }
    template <class T>
    static void UnsubscribeFromTurnZoneExitEvent(T* receiver, void (T::*handler)()) {
        TurnZoneExitEvent.Remove(receiver, handler);
    }
    template <class T>
    static void SubscribeToTurnZoneStayEvent(T* receiver, void (T::*handler)()) {
        TurnZoneStayEvent.Add(receiver, handler);
    }
    template <class T>
    static void UnsubscribeFromTurnZoneStayEvent(T* receiver, void (T::*handler)()) {
        TurnZoneStayEvent.Remove(receiver, handler);
    }

  private:
    void OnObstacle(Platform::Collider& obstacle);
    void OnInputPoint(Platform::GameObject& point);
    void OnBoss();
    void OnPickUp(Platform::GameObject& pickUp, void (PlayerMovementController::*enable)());
    void OnCeiling();
    // How far to move the runner's box back along the step's motion to where it
    // first met `obstacle`: zero when it met it at the step's end.
    Platform::Vector3 RewindToTouch(const Platform::Bounds& runner,
                                    const Platform::Bounds& obstacle) const;

    // Where the runner stood when the current fixed step began.
    Platform::Vector3 stepStart_;
    int stepStartShifts_ = 0;
    bool hasStepStart_ = false;
    std::vector<Platform::Collider*> overlaps_;  // reused by every clearing
};

// The runner's contact rules that the game uses.
class PlayerCollisionManager final
    : public BasicPlayerCollisionManager<PlayerCollisionManager, SelectedUIControlller> {};

}  // namespace Vellicor
