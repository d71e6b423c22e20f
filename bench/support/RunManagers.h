#pragma once

#include "flow/GameManager.h"
#include "flow/GameSession.h"
#include "flow/InitializationManager.h"
#include "flow/MainSceneObjectsLoader.h"
#include "platform/core/World.h"
#include "runner/CameraController.h"

namespace Bench {

// What a running runner reads of the run flow, with the start-up marked done
// (its loader creates nothing and its activator switches nothing on: a
// benchmark lays out its own track), so that the camera stops looking for
// them: the game manager's flags without its state machine, a started
// session and a camera whose opening sweep is over.
inline void MakeRunManagers(Platform::World& world) {
    auto* loader = world.CreateGameObject("Main Scene Objects Loader")
                       ->AddComponent<Vellicor::MainSceneObjectsLoader>();
    loader->SetEnabled(false);
    loader->isInitialized = true;
    Platform::GameObject* managers = world.CreateGameObject("Game Manager");
    managers->AddComponent<Vellicor::GameManager>()->SetEnabled(false);
    managers->AddComponent<Vellicor::GameSession>()->gsData.hasGameSessionStarted = true;
    auto* activator = world.CreateGameObject("Initialization Manager")
                          ->AddComponent<Vellicor::InitializationManager>();
    activator->StopAllCoroutines();
    activator->isDone = true;
    world.CreateGameObject("Main Camera")
        ->AddComponent<Vellicor::CameraController>()
        ->hasBeginningTransitionCompleted = true;
}

}  // namespace Bench
