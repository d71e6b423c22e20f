#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace Vellicor {

/*
 * The connection check that online-only offers run first, and the short
 * toasts that tell the player why an offer did not go ahead.
 *
 * The probe is one GET of the probe address (the program's setting when it
 * names one, else the configured address), started by the caller as a routine
 * on its own component, so that a caller that goes takes its probe with it. It
 * answers through `action`: true once the request completed, false on any
 * error and when no answer came within `probeTimeout` seconds of game time,
 * so that an asking button or a paused countdown never waits for ever. The
 * first success sets `hasInternet`, which stays set.
 */
class NetworkManager : public Platform::Component {
  public:
    static inline NetworkManager* instance = nullptr;

    bool hasInternet = false;
    std::string toastString = "No Internet Connection";
    // One public page that is always there; the configuration of a build
    // that ships. Headless and windowed runs ask the local stand-in unless
    // the program's setting names an address to probe.
    static constexpr const char* kProbeAddress = "https://www.example.com/";
    static constexpr float kProbeTimeout = 5.0f;
    std::string probeAddress = kProbeAddress;
    float probeTimeout = kProbeTimeout;

    void Start() override;
    void OnDestroy() override;

    // Start it with the caller's StartCoroutine. `showWarning` toasts "No
    // Internet Connection" after a false answer.
    Platform::Routine CheckInternetConnection(std::function<void(bool)> action, bool showWarning);
    // A short toast; each keeps its own text.
    void showToastOnUiThread(const std::string& text);
    bool HasInternetConnection() const { return hasInternet; }

  private:
    static Platform::Routine Probe(std::string address, float timeout,
                                   std::function<void(bool)> action, bool showWarning);
};

}  // namespace Vellicor
