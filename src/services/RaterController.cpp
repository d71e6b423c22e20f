/*
 * Carries the rating prompt from the saved counter to the open popup. CheckAndShowRater asks
 * CanShowRateIt first, which may change and save the record, then tests the rated flag, and only
 * then starts the probe routine. The routine polls one web request frame by frame and hands its
 * answer to a callback, which opens the popup through RaterAppShow.
 */
#include "services/RaterController.h"

#include <exception>
#include <memory>
#include <utility>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Device.h"
#include "platform/services/WebRequest.h"
#include "platform/ui/UIAnimator.h"
#include "progress/GameDataManager.h"
#include "services/NetworkManager.h"
#include "ui/screens/RatePopupUI.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

// The connection check's address and time-out, so both probes ask the same page.
std::string ProbeAddress() {
    // An address set on WebRequest wins, then the live manager's own field, then the built-in
    // constant when there is no manager.
    if (!Platform::WebRequest::probeAddress().empty())
        return Platform::WebRequest::probeAddress();
    if (NetworkManager::instance != nullptr)
        return NetworkManager::instance->probeAddress;
    return NetworkManager::kProbeAddress;
}

float ProbeTimeout() {
    return NetworkManager::instance != nullptr ? NetworkManager::instance->probeTimeout
                                               : NetworkManager::kProbeTimeout;
}

}  // namespace

void RaterController::Awake() {
    instance = this;
}

void RaterController::OnDestroy() {
    // A newer component may have taken the slot in its Awake, and must not be dropped by the old
    // one's end.
    if (instance == this)
        instance = nullptr;
}

void RaterController::CheckAndShowRater() {
    try {
        // The counter moves on every entry, rated or not.
        if (!CanShowRateIt())
            return;
        if (GameDataManager::instance == nullptr || GameDataManager::instance->gameData.rater.rated)
            return;
        // The answer comes frames later, so the callback captures nothing and looks `instance` up
        // again.
        StartCoroutine(CheckInternetConnection([](bool online) {
            Platform::Log::Info(online ? "True" : "False");
            if (online && instance != nullptr)
                instance->RaterAppShow();
        }));
    } catch (const std::exception& e) {
        Platform::Log::Warning("Rate prompt: ", e.what());
    }
}

// Despite its name, firstTime is true once the counter has been armed. With an initial count of 3,
// the first entry stores 3, the second 2, the third 1, and the fourth returns true.
bool RaterController::CanShowRateIt() {
    GameDataManager* data = GameDataManager::instance;
    if (data == nullptr)
        return false;
    Rater& rater = data->gameData.rater;
    if (!rater.firstTime) {
        rater.firstTime = true;
        rater.rateCounter = rater.initialLaunchCount;
        data->SaveGameData();
        return false;
    }
    // A due counter is neither lowered nor saved, so later entries are due as well.
    if (rater.rateCounter - 1 <= 0)
        return true;
    --rater.rateCounter;
    data->SaveGameData();
    return false;
}

void RaterController::RaterAppShow() {
    UIManager* ui = UIManager::instance;
    if (ui == nullptr || ui->RatePopup == nullptr)
        return;
    ui->RatePopup->SetActive(true);
    // Without the popup component or its animator the popup still opens, just unanimated.
    if (auto* popup = ui->RatePopup->GetComponent<RatePopupUI>();
        popup != nullptr && popup->rateUsPopUpAnim != nullptr)
        popup->rateUsPopUpAnim->Play("RatePopup-anim");
}

std::string RaterController::getRateURL() {
    const std::string& id = Platform::Application::identifier();
    if (Platform::Device::model().find("Amazon") != std::string::npos)
        return "amzn://apps/android?p=" + id;
    return "market://details?id=" + id;
}

// The routine holds its own copies: it runs on this component.
Platform::Routine RaterController::CheckInternetConnection(std::function<void(bool)> action) {
    const std::shared_ptr<const Platform::WebRequest::Operation> request =
        Platform::WebRequest::Get(ProbeAddress(), ProbeTimeout());
    // A request that never answers counts as offline, as the connection check has it.
    const double giveUpAt = Platform::Time::timeAsDouble() + ProbeTimeout();
    while (!request->isDone() && Platform::Time::timeAsDouble() < giveUpAt)
        co_await Platform::NextFrame();
    // After giving up, isDone is still false, so the error is not read.
    const bool online = request->isDone() && request->error().empty();
    if (action)
        action(online);
}

}  // namespace Vellicor
