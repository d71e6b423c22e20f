/*
 * Queues toasts for the main thread, where they are recorded and then shown if a view is set, and
 * restarts the game by loading the first scene of the current world's build list.
 */
#include "platform/services/AndroidBridge.h"

#include <utility>

#include "platform/app/SceneManager.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/services/ToastView.h"

namespace Platform {

void AndroidBridge::ShowToast(std::string text) {
    MainThreadQueue::Post([text = std::move(text)] {
        constexpr std::size_t kKept = 32;
        // The oldest text goes before the new one is added, so a 33rd toast leaves numbers 2 to
        // 33.
        if (toastsShown_.size() >= kKept)
            toastsShown_.erase(toastsShown_.begin());
        toastsShown_.push_back(text);
        if (toastView_ != nullptr)
            toastView_->ShowToast(text);
    });
}

int AndroidBridge::sdkInt() {
    return Device::platformLevel();
}

bool AndroidBridge::RelaunchApplication() {
    World* world = World::CurrentOrNull();
    if (world == nullptr)
        return false;
    SceneManager& scenes = SceneManager::Of(*world);
    if (scenes.sceneCountInBuildSettings() == 0)
        return false;
    scenes.Load(0, LoadSceneMode::Single);
    return true;
}

}  // namespace Platform
