#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/core/Template.h"
#include "platform/services/AnalyticsSink.h"
#include "runner/ExpectedInput.h"
#include "runner/MovementRig.h"
#include "runner/PlayerAnimationController.h"
#include "runner/PlayerCollisionManager.h"
#include "scenes/TrackAssets.h"

namespace Testing {

// The movement rig with the runner's contact rules, the analytics events
// recorded, a throw button, and the track pieces of the game's content placed
// by hand where a test wants them.
class CollisionRig : public MovementRig {
  public:
    CollisionRig() {
        Platform::AnalyticsSink::SetCurrent(&analytics);
        collision = player->GetComponent<Vellicor::PlayerCollisionManager>();
        Platform::GameObject* button = world.CreateGameObject("Throwing Button");
        button->SetActive(false);
        ui->ThrowingButton = button;
        // The track lies ahead and stays put: nothing shifts it with the world.
        stats->repositionLimit = 1e6f;
    }
    ~CollisionRig() { Platform::AnalyticsSink::SetCurrent(nullptr); }

    // A piece of the game's content, its root at `at`, switched on.
    Platform::GameObject* Piece(std::string_view name, Platform::Vector3 at) {
        const Platform::Template* recipe =
            Vellicor::Scenes::TrackAssets::Game().templates.Find(name);
        Platform::GameObject* piece = world.Instantiate(*recipe);
        piece->transform()->SetPosition(at);
        piece->SetActive(true);
        return piece;
    }
    // Runs at `speed` from where the runner stands.
    void Run(float speed) {
        BeginRun();
        stats->runningSpeed = speed;
    }
    // How many "Level_Failed_Reason_____" + reason events the engine's back end got.
    long FailureEvents(std::string_view reason) const {
        const std::string name = "Level_Failed_Reason_____" + std::string(reason);
        const auto sent = analytics.Names("engine");
        return std::count(sent.begin(), sent.end(), name);
    }
    Vellicor::PlayerAnimationStates animation() const {
        return Vellicor::PlayerAnimationController::instance->currentAnimationState;
    }
    float front() const { return position().z + capsule->radius(); }
    // A tagged trigger volume standing on its own, as the track's are.
    Platform::GameObject* Volume(const char* tag, Platform::Vector3 at, Platform::Vector3 size) {
        Platform::GameObject* volume = world.CreateGameObject(tag);
        volume->SetTag(tag);
        volume->transform()->SetPosition(at);
        auto* box = volume->AddComponent<Platform::BoxCollider>();
        box->SetSize(size);
        box->isTrigger = true;
        return volume;
    }
    // A tutorial input point 3 units ahead that expects `input`, its two hints hidden.
    Vellicor::ExpectedInput* InputPoint(Vellicor::SwipeDirection input) {
        Platform::GameObject* point =
            Volume("InputPoint", Platform::Vector3(0.0f, 1.5f, 3.0f), {9.0f, 3.0f, 1.0f});
        auto* marker = point->AddComponent<Vellicor::ExpectedInput>();
        marker->expectedInput = input;
        marker->sign = point->CreateChild("Sign");
        marker->sign->SetActive(false);
        marker->amazonRemoteSign = point->CreateChild("Remote Sign");
        marker->amazonRemoteSign->SetActive(false);
        return marker;
    }

    Platform::AnalyticsRecorder analytics;
    Vellicor::PlayerCollisionManager* collision = nullptr;
};

}  // namespace Testing
