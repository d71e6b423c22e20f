/*
 * Runs the scene's first creations as one coroutine that yields a frame after each. The runner and
 * boss pointers live in its local variables until the activator exists to receive them.
 */
#include "flow/MainSceneObjectsLoader.h"

#include "flow/InitializationManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Vellicor {

void MainSceneObjectsLoader::Awake() {
    instance = this;
}

void MainSceneObjectsLoader::Start() {
    StartCoroutine(CreateSceneObjects());
}

void MainSceneObjectsLoader::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

Platform::Routine MainSceneObjectsLoader::CreateSceneObjects() {
    Platform::GameObject* runner = Platform::Instantiate(player);
    co_await Platform::NextFrame();
    Platform::GameObject* boss = Platform::Instantiate(ai);
    co_await Platform::NextFrame();
    Platform::Instantiate(initialStage);
    co_await Platform::NextFrame();
    // The activator's creation step runs inside this call.
    Platform::GameObject* activator = Platform::Instantiate(initializationManager);
    // The activator's Awake has already started its routine, but that routine yields a frame
    // before SwitchOnManagers first reads these two pointers. They must therefore be set here,
    // with no yield after the Instantiate call.
    if (auto* initializer = activator->GetComponent<InitializationManager>()) {
        initializer->player = runner;
        initializer->ai = boss;
    } else {
        Platform::Log::Error("The start-up activator's template holds no InitializationManager");
    }
    co_await Platform::NextFrame();
    // Set even after the error above: the flag says that the creation steps have run, not that the
    // activator's work is done.
    isInitialized = true;
}

}  // namespace Vellicor
