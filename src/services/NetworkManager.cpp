/*
 * Answers whether a web address can be reached: a routine polls one GET request each frame until
 * it finishes or a limit in game time passes, then calls back with true or false.
 * CheckInternetConnection picks the address and hands copies to the static Probe, which uses the
 * singleton only to record a success or show a toast.
 */
#include "services/NetworkManager.h"

#include <memory>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/WebRequest.h"

namespace Vellicor {

void NetworkManager::Start() {
    if (instance != nullptr && instance != this) {
        Platform::Destroy(gameObject());
        return;
    }
    instance = this;
}

void NetworkManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

Platform::Routine NetworkManager::CheckInternetConnection(std::function<void(bool)> action,
                                                          bool showWarning) {
    const std::string& address = Platform::WebRequest::probeAddress().empty()
                                     ? probeAddress
                                     : Platform::WebRequest::probeAddress();
    return Probe(address, probeTimeout, std::move(action), showWarning);
}

// The routine holds its own copies: it runs on the caller's component.
Platform::Routine NetworkManager::Probe(std::string address, float timeout,
                                        std::function<void(bool)> action, bool showWarning) {
    const std::shared_ptr<const Platform::WebRequest::Operation> request =
        Platform::WebRequest::Get(address, timeout);
    // The deadline is also kept here, so a request that never reports done still ends in a false
    // answer.
    const double giveUpAt = Platform::Time::timeAsDouble() + timeout;
    while (!request->isDone() && Platform::Time::timeAsDouble() < giveUpAt)
        co_await Platform::NextFrame();

    // Testing isDone first means that error() is read only from a finished request.
    if (!request->isDone() || !request->error().empty()) {
        Platform::Log::Info("Connection check: offline (",
                            request->isDone() ? request->error() : "no answer in time", ")");
        if (action)
            action(false);
        // The singleton is looked up after the waits, since the component may have been destroyed
        // while the probe ran on another one.
        if (showWarning && instance != nullptr)
            instance->showToastOnUiThread("No Internet Connection");
    } else {
        if (instance != nullptr)
            instance->hasInternet = true;
        if (action)
            action(true);
    }
    co_await Platform::NextFrame();
}

void NetworkManager::showToastOnUiThread(const std::string& text) {
    toastString = text;
    Platform::AndroidBridge::ShowToast(text);
}

}  // namespace Vellicor
