#include "runner/Throwable.h"

#include "flow/GameSession.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "runner/AIMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "services/Vibration.h"

namespace Vellicor {

using Platform::Vector3;

namespace {

// Outside a running session the roll flies this many times slower, at a
// point this far above the boss.
constexpr float kIdleSlowdown = 10.0f;
constexpr float kIdleAimAbove = 2.0f;
// Past this share of its flight the roll sends the boss away.
constexpr float kBanishShare = 0.5f;

bool RunInProgress() {
    return GameSession::instance != nullptr &&
           GameSession::instance->gsData.gameSessionState == GameSessionState::Running;
}

}  // namespace

void Throwable::Start() {
    if (PlayerStatsManager::instance != nullptr)
        playerTransform = PlayerStatsManager::instance->thisTransform;
    if (AIMovementController::instance != nullptr)
        aiTransform = AIMovementController::instance->aiTransform;
    thisTransform = transform();
}

void Throwable::OnEnable() {
    timeFraction = 0.0f;
    goneAt_ = -1.0;
}

void Throwable::Update() {
    // Its life in whole microseconds, as the world's delays count them; the
    // half microsecond spares the frame times' rounding.
    const double now = Platform::Time::timeAsDouble();
    if (goneAt_ < 0.0)
        goneAt_ = now + Platform::Time::TicksToSeconds(Platform::Time::SecondsToTicks(kLifeTime));
    if (now + 5e-7 >= goneAt_) {
        gameObject()->SetActive(false);
        return;
    }
    const float dt = Platform::Time::deltaTime();
    const PlayerStatsManager* runner = PlayerStatsManager::instance;
    if (runner != nullptr)
        thisTransform->Translate(Vector3::forward * runner->runningSpeed * dt);
    if (timeFraction >= 1.0f) {
        gameObject()->SetActive(false);
        return;
    }
    const bool running = RunInProgress();
    timeFraction += running ? dt * speed : dt * speed / kIdleSlowdown;
    if (aiTransform == nullptr || playerTransform == nullptr)
        return;
    Vector3 target = aiTransform->position();
    if (!running)
        target += Vector3::up * kIdleAimAbove;
    thisTransform->Translate(timeFraction * (target - playerTransform->position()),
                             Platform::Space::World);
    AIMovementController* boss = AIMovementController::instance;
    if (timeFraction > kBanishShare && running && boss != nullptr && !boss->isBanishing) {
        boss->BanishAI();
        Vibration::BumpHard();
    }
}

}  // namespace Vellicor
