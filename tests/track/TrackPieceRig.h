#pragma once

#include <string>

#include "flow/ScoreManager.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/AndroidBridge.h"
#include "platform/storage/DataFolder.h"
#include "progress/GameDataManager.h"
#include "runner/PlayerCollisionManager.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/TrackAssets.h"
#include "services/AudioManager.h"
#include "services/Vibration.h"
#include "support/RecordingAudioBackend.h"
#include "support/TemporaryFolder.h"

namespace Testing {

// The game's track pieces from their templates beside a bare runner (tagged
// "Player": its trigger capsule, the body marker, the state record with its
// pick-up glow, and the contact rules), with
// the run's score, the save, the sound manager (two effect sources on a
// recording back end) and the haptics switched on. Stepped frame by frame.
class TrackPieceRig {
  public:
    TrackPieceRig() {
        Platform::DataFolder::SetPath(folder.path());
        data =
            world.CreateGameObject("Game Data Manager")->AddComponent<Vellicor::GameDataManager>();
        score = world.CreateGameObject("Score Manager")->AddComponent<Vellicor::ScoreManager>();
        Platform::GameObject* sound = world.CreateGameObject("Audio Manager");
        audio = sound->AddComponent<Vellicor::AudioManager>();
        for (int i = 0; i < 2; ++i) {
            audio->audioSources.push_back(
                sound->CreateChild("Effect")->AddComponent<Platform::AudioSource>());
        }
        audio->coinCollect = &coinClip;
        world.CreateGameObject("Vibration")->AddComponent<Vellicor::Vibration>();

        runner = world.CreateGameObject("Runner");
        runner->SetTag("Player");
        auto* capsule = runner->AddComponent<Platform::CapsuleCollider>();
        capsule->SetHeight(1.8f);
        capsule->SetRadius(0.4f);
        capsule->SetCenter(Platform::Vector3(0.0f, 0.9f, 0.0f));
        capsule->isTrigger = true;
        runner->AddComponent<Platform::Rigidbody>();
        stats = runner->AddComponent<Vellicor::PlayerStatsManager>();
        runner->AddComponent<Vellicor::PlayerCollisionManager>();
        stats->collectionEffect = runner->CreateChild("Collection Effect");
        glow = stats->collectionEffect->AddComponent<Platform::ParticleSystem>();
        glow->duration = 0.5f;
        world.Step();  // start steps
        Vellicor::Vibration::hasHaptic = true;
        Platform::AndroidBridge::vibrator().Clear();
    }
    ~TrackPieceRig() {
        Vellicor::Vibration::hasHaptic = false;
        Platform::AndroidBridge::vibrator().Clear();
        Platform::DataFolder::ResetPath();
    }

    // A piece of the game's content, switched on at a world position, as the
    // spawner hands it out.
    Platform::GameObject* Place(const std::string& templateName, Platform::Vector3 at) {
        const Platform::Template* recipe =
            Vellicor::Scenes::TrackAssets::Game().templates.Find(templateName);
        if (recipe == nullptr)
            return nullptr;
        Platform::GameObject* piece = world.Instantiate(*recipe);
        piece->transform()->SetPosition(at);
        piece->SetActive(true);
        return piece;
    }
    // Exactly one fixed step (and one frame).
    void FixedStep() { world.StepTicks(Platform::Time::kFixedStepTicks); }
    Vellicor::GameData& saved() { return data->gameData; }
    std::uint64_t pulses() const { return Platform::AndroidBridge::vibrator().recordCount(); }

    TemporaryFolder folder;
    ScopedRecordingAudio sound;
    Platform::AudioClip coinClip{"coinCollect", 22050, 1, {std::vector<std::int16_t>(2205, 100)}};
    Platform::World world;
    Vellicor::GameDataManager* data = nullptr;
    Vellicor::ScoreManager* score = nullptr;
    Vellicor::AudioManager* audio = nullptr;
    Platform::GameObject* runner = nullptr;
    Vellicor::PlayerStatsManager* stats = nullptr;
    Platform::ParticleSystem* glow = nullptr;
};

}  // namespace Testing
