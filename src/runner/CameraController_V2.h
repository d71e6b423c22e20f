#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "runner/RunnerEnums.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Vellicor {

// How the older camera bends the world.
enum class CameraCurveState : int {
    Unset = -1,
    NoCurve = 0,
    CurveLeft = 1,
    CurveRight = 2,
    CurveUp = 3,
    CurveDown = 4,
    CurveLeftUp = 5,
    CurveLeftDown = 6,
    CurveRightUp = 7,
    CurveRightDown = 8,
};

/*
 * An older run camera that no scene uses (CameraController is the game's).
 * Each frame it hides the walls, coins and obstacle fronts its ray meets on
 * the way to its target and moves forward at the runner's speed while the
 * runner runs, slides or jumps. Its lane follow, world curve states, curve
 * test and trauma shake are there but nothing calls them.
 */
class CameraController_V2 : public Platform::Component {
  public:
    float cameraLaneSwitchSpeed = 5.0f;
    float curveStrength = 0.005f;
    Platform::GameObject* target = nullptr;
    Platform::Transform* _target = nullptr;
    Platform::Transform* thisTransform = nullptr;
    CameraCurveState currentCameraCurve = CameraCurveState::Unset;
    bool camShakeAcive = true;
    float traumaMult = 16.0f;
    float traumaMag = 0.8f;
    float traumaRotMag = 17.0f;
    float traumaDepthMag = 0.6f;
    float traumaDecay = 1.3f;
    float timeCounter = 0.0f;
    float lerpTimer = 0.0f;                       // not read
    Lanes currentCameraLane = Lanes::MiddleLane;  // not read
    Platform::RaycastHit hit;

    // How strongly the camera shakes, 0 to 1.
    float Trauma() const { return trauma; }
    void SetTrauma(float value);

    void Start() override;
    void Update() override;

    void HandleWallBetweenPlayerAndCamera();
    void ForwardMovement();

    // Nothing calls these.
    void CameraMovement() { ForwardMovement(); }
    void LaneMovement();
    void Curve();
    Platform::Routine CurveTestRoutine();
    void Shake();
    Platform::Vector3 GetVec3() const;
    float GetFloat(float seed) const;

  private:
    float trauma = 0.0f;
};

}  // namespace Vellicor
