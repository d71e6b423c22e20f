/*
 * Queues messages and shows them one at a time on a panel built once in Awake. The panel's active
 * flag is itself the showing state: ShowToast starts the queue only when the panel is off, Update
 * calls ShowNext once the time is up, and ShowNext either loads the next message and restarts the
 * clock or switches the panel off.
 */
#include "platform/ui/ToastOverlay.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace Platform {

void ToastOverlay::Awake() {
    UIBehaviour::Awake();
    panel_ = UIFactory::CreateImage(*gameObject(), "Toast",
                                    UIPlace::At({0.5f, 0.12f}, Vector2::zero, {900.0f, 120.0f}),
                                    Color(0.12f, 0.12f, 0.12f, 0.9f), 40.0f);
    panel_->raycastTarget = false;  // a message never takes a press
    label_ = UIFactory::CreateText(*panel_->gameObject(), "Message", UIPlace::Fill(20.0f), "", 40);
    panel_->gameObject()->SetActive(false);
}

void ToastOverlay::OnEnable() {
    AndroidBridge::SetToastView(this);
}

void ToastOverlay::OnDisable() {
    // Another overlay may have registered since; its registration must survive this one going off.
    if (AndroidBridge::toastView() == this)
        AndroidBridge::SetToastView(nullptr);
}

void ToastOverlay::ShowToast(const std::string& text) {
    // The message on screen has already left the queue, so it is not the one dropped: with eight
    // waiting, a ninth pushes out the oldest of those.
    if (waiting_.size() >= kMaxWaiting)
        waiting_.pop_front();  // a flood keeps the latest messages
    waiting_.push_back(text);
    if (!isShowing())
        ShowNext();
}

bool ToastOverlay::isShowing() const {
    return panel_ != nullptr && panel_->gameObject()->activeSelf();
}

const std::string& ToastOverlay::shownText() const {
    // Static because a reference is returned and must outlive the call.
    static const std::string kNone;
    return isShowing() ? label_->text : kNone;
}

void ToastOverlay::ShowNext() {
    if (waiting_.empty()) {
        panel_->gameObject()->SetActive(false);
        return;
    }
    label_->text = std::move(waiting_.front());
    waiting_.pop_front();
    shownAt_ = Time::timeAsDouble();
    panel_->gameObject()->SetActive(true);
}

void ToastOverlay::Update() {
    if (!isShowing())
        return;
    if (Time::timeAsDouble() - shownAt_ >= kShortSeconds)
        ShowNext();
}

}  // namespace Platform
