/*
 * Collects a coin on touch and pulls it toward the runner under the magnet. Start caches the
 * runner's transform, which Update chases through MoveToPlayer while magnetTrigger is set. A
 * pickup adds to counters held by shared managers and ends by switching the object off.
 */
#include "track/Coin.h"

#include "flow/ScoreManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "progress/GameDataManager.h"
#include "runner/PlayerCollisionManager.h"
#include "runner/PlayerStatsManager.h"
#include "services/AudioManager.h"
#include "services/Vibration.h"

namespace Vellicor {

void Coin::Start() {
    // Looked up once: without a stats manager here, playerPos stays null and MoveToPlayer returns
    // early.
    if (PlayerStatsManager::instance != nullptr)
        playerPos = PlayerStatsManager::instance->thisTransform;
    coinSound = GetComponent<Platform::AudioSource>();
}

void Coin::OnTriggerEnter(Platform::Collider& other) {
    if (!other.CompareTag("Player"))
        return;
    Vibration::Coin();
    if (AudioManager::instance != nullptr)
        AudioManager::instance->SoundPlay(AudioManager::instance->coinCollect);
    if (ScoreManager::instance != nullptr)
        ScoreManager::instance->currenCoin += 1;
    if (GameDataManager::instance != nullptr) {
        // A reference, so the increments land in the manager's own data and not in a copy.
        GameData& saved = GameDataManager::instance->gameData;
        saved.achievementResource.CoinCollection += 1;
        saved.missionResource.CoinCollection += 1;
    }
    if (PlayerCollisionManager::instance != nullptr)
        PlayerCollisionManager::instance->PlayCollectionParticle();
    gameObject()->SetActive(false);
}

void Coin::Update() {
    if (magnetTrigger)
        MoveToPlayer();
}

void Coin::OnDisable() {
    // Without this, a coin reused after a magnet pull would set off at the runner again as soon as
    // it came on.
    magnetTrigger = false;
}

void Coin::MoveToPlayer() {
    if (playerPos == nullptr || PlayerStatsManager::instance == nullptr)
        return;
    // Recomputed each call to stay above the runner's current speed: at running speed 10 it is 22,
    // or 0.44 units in a 0.02 s frame.
    coinMagnetspeed = PlayerStatsManager::instance->runningSpeed + coinMagnetOffset;
    Platform::Transform* own = transform();
    own->SetPosition(Platform::Vector3::MoveTowards(own->position(), playerPos->position(),
                                                    coinMagnetspeed * Platform::Time::deltaTime()));
}

}  // namespace Vellicor
