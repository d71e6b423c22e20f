#include "runner/CameraController_V2.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "runner/PlayerStatsManager.h"
#include "runner/WorldCurver.h"

namespace Vellicor {

using Platform::Mathf;
using Platform::Time;
using Platform::Vector3;

namespace {

constexpr float kWallRayLength = 20.0f;
// Each call of Curve moves the bend this share of the way.
constexpr float kCurveEase = 0.01f;
constexpr float kCurveTestSeconds = 2.0f;
constexpr CameraCurveState kCurveTestOrder[] = {
    CameraCurveState::CurveLeft, CameraCurveState::CurveRight, CameraCurveState::CurveLeftUp,
    CameraCurveState::CurveDown, CameraCurveState::CurveRight, CameraCurveState::CurveLeftUp,
    CameraCurveState::CurveLeft, CameraCurveState::CurveDown,  CameraCurveState::CurveLeft,
};

bool HidesInFront(const Platform::GameObject& object) {
    return object.CompareTag("Front_Wall") || object.CompareTag("Coin") ||
           object.CompareTag("Front_Obstacle_Collider");
}

void EaseTowards(float& value, float goal) {
    value = Mathf::Lerp(value, goal, kCurveEase);
}

}  // namespace

void CameraController_V2::SetTrauma(float value) {
    trauma = Mathf::Clamp01(value);
}

void CameraController_V2::Start() {
    _target = target != nullptr ? target->transform() : nullptr;
    thisTransform = transform();
}

void CameraController_V2::Update() {
    HandleWallBetweenPlayerAndCamera();
    ForwardMovement();
}

// What the ray meets first on its way to the target: a front wall, a coin or
// an obstacle's front switches off its parent object. While debugging the ray
// was drawn blue for the runner, red for what it hid, yellow otherwise; the
// renderer draws no debug lines yet.
void CameraController_V2::HandleWallBetweenPlayerAndCamera() {
    if (_target == nullptr)
        return;
    const Vector3 origin = thisTransform->position();
    const Vector3 toTarget = _target->position() - origin;
    if (!Platform::Physics::Raycast(origin, toTarget, kWallRayLength,
                                    Platform::Physics::DefaultRaycastLayers, &hit)) {
        return;
    }
    const Platform::GameObject& met = *hit.collider->gameObject();
    if (met.CompareTag("Player")) {
        // Debug::DrawRay(origin, toTarget.normalized() * kWallRayLength, Color::blue);
    } else if (HidesInFront(met)) {
        if (Platform::Transform* parent = met.transform()->parent())
            parent->gameObject()->SetActive(false);
        // Debug::DrawRay(origin, toTarget.normalized() * kWallRayLength, Color::red);
    } else {
        // Debug::DrawRay(origin, toTarget.normalized() * kWallRayLength, Color::yellow);
    }
}

// Along the world's z at the runner's speed, the world's speed factor aside;
// a side stumble also arms the shake.
void CameraController_V2::ForwardMovement() {
    const PlayerStatsManager* stats = PlayerStatsManager::instance;
    if (stats == nullptr)
        return;
    switch (stats->currentPlayerState) {
        case PlayerStates::SideHitStumble:
            camShakeAcive = true;
            [[fallthrough]];
        case PlayerStates::Running:
        case PlayerStates::RunningLaneSwitch:
        case PlayerStates::Sliding:
        case PlayerStates::Jumping:
            thisTransform->Translate(Vector3::forward * stats->runningSpeed * Time::deltaTime(),
                                     Platform::Space::World);
            break;
        default:
            break;
    }
}

// Toward two thirds of the runner's lane offset, at most cameraLaneSwitchSpeed a second.
void CameraController_V2::LaneMovement() {
    const PlayerStatsManager& stats = *PlayerStatsManager::instance;
    float goal = 0.0f;
    switch (stats.currentLane) {
        case Lanes::RightLane:
            goal = stats.laneDistance / 1.5f;
            break;
        case Lanes::LeftLane:
            goal = stats.laneDistance / -1.5f;
            break;
        case Lanes::MiddleLane:
            break;
        default:
            return;
    }
    const Vector3 here = thisTransform->position();
    thisTransform->SetPosition(Vector3::MoveTowards(here, Vector3(goal, here.y, here.z),
                                                    cameraLaneSwitchSpeed * Time::deltaTime()));
}

void CameraController_V2::Curve() {
    WorldCurver* curver = WorldCurver::instance;
    if (curver == nullptr)
        return;
    float& x = curver->curveStrengthX;
    float& y = curver->curveStrengthY;
    switch (currentCameraCurve) {
        case CameraCurveState::NoCurve:
            EaseTowards(x, 0.0f);
            EaseTowards(y, 0.0f);
            break;
        case CameraCurveState::CurveLeft:
            EaseTowards(x, -curveStrength);
            EaseTowards(y, 0.0f);
            break;
        case CameraCurveState::CurveRight:
            EaseTowards(x, curveStrength);
            EaseTowards(y, 0.0f);
            break;
        case CameraCurveState::CurveUp:
            EaseTowards(x, 0.0f);
            EaseTowards(y, -curveStrength);
            break;
        case CameraCurveState::CurveDown:
            EaseTowards(x, 0.0f);
            EaseTowards(y, curveStrength);
            break;
        default:
            break;
    }
}

// Goes through its curves two seconds each, then starts over; the state it
// sets last is replaced at once by the new run's first.
Platform::Routine CameraController_V2::CurveTestRoutine() {
    for (const CameraCurveState state : kCurveTestOrder) {
        currentCameraCurve = state;
        co_await Platform::Seconds(kCurveTestSeconds);
    }
    currentCameraCurve = CameraCurveState::CurveLeftUp;
    StartCoroutine(CurveTestRoutine());
}

// Shakes the camera about its place by noise, harder the more trauma, which
// wears off by itself.
void CameraController_V2::Shake() {
    if (!camShakeAcive || trauma <= 0.0f)
        return;
    const float dt = Time::deltaTime();
    timeCounter += dt * std::pow(trauma, 0.3f) * traumaMult;
    const Vector3 v = GetVec3() * traumaMag * trauma;
    thisTransform->SetLocalPosition(v);
    thisTransform->SetLocalRotation(Platform::Quaternion::Euler(v * traumaRotMag));
    SetTrauma(trauma - dt * traumaDecay * (trauma + 0.3f));
}

Vector3 CameraController_V2::GetVec3() const {
    return {GetFloat(1.0f), GetFloat(10.0f), GetFloat(100.0f) * traumaDepthMag};
}

float CameraController_V2::GetFloat(float seed) const {
    return (Mathf::PerlinNoise(seed, timeCounter) - 0.5f) * 2.0f;
}

}  // namespace Vellicor
