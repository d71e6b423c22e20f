#pragma once

#include <deque>
#include <string>

#include "platform/services/ToastView.h"
#include "platform/ui/UIBehaviour.h"

namespace Platform {

class Image;
class Text;

// The short messages of the Android bridge, shown near the bottom of its
// canvas (put it on a canvas above every other): each for `kShortSeconds` of
// game time, one after another in the order asked, like a phone's short
// toasts. While switched on it is the bridge's toast view.
class ToastOverlay : public UIBehaviour, public ToastView {
  public:
    static constexpr float kShortSeconds = 2.0f;
    static constexpr std::size_t kMaxWaiting = 8;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ShowToast(const std::string& text) override;
    bool isShowing() const;
    // The message on screen, empty when there is none.
    const std::string& shownText() const;

  private:
    void ShowNext();

    Image* panel_ = nullptr;
    Text* label_ = nullptr;
    std::deque<std::string> waiting_;
    double shownAt_ = 0.0;
};

}  // namespace Platform
