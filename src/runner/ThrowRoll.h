#pragma once

#include "platform/core/Component.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace Vellicor {

/*
 * The in-run throw button's roll counter, "x" and the rolls owned, shown
 * again each time the button is; and, on a TV, the hint that the remote's
 * Menu key throws. The first one made is the one the throw and the roll
 * offers update; a later one neither takes its place nor goes.
 */
class ThrowRoll : public Platform::Component {
  public:
    static inline ThrowRoll* instance = nullptr;

    Platform::Text* totalAmount = nullptr;
    Platform::GameObject* notEnough = nullptr;  // no behaviour uses these two
    Platform::Text* cost = nullptr;
    Platform::GameObject* menuButtonImage = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override {}
    void OnDestroy() override;

    void UpdateAmount();
};

}  // namespace Vellicor
