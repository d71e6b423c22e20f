#pragma once

#include "platform/core/Component.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace Vellicor {

// The parts of one mission row, for a scene to keep together; no behaviour.
class MissionUnitUI : public Platform::Component {
  public:
    Platform::Text* description = nullptr;
    Platform::Text* currentVsTotal = nullptr;
    Platform::Image* icon = nullptr;
    Platform::Button* skip = nullptr;
    Platform::Image* skipCurrency = nullptr;
    Platform::Text* cost = nullptr;
    Platform::GameObject* doneText = nullptr;
};

}  // namespace Vellicor
