#pragma once

#include <string>

#include "platform/core/Component.h"
#include "progress/CharacterEnumerations.h"

namespace Platform {
class Animator;
class GameObject;
}  // namespace Platform

namespace Vellicor {

// On a character's model: the parts of it that the runner switches (the
// pieces the power-ups show and hide, the animator its clips play on), which
// the showcase copies into the runner when the character is chosen. Set by
// the scene's template of the model.
class CharacterInfo : public Platform::Component {
  public:
    std::string characterName;
    Gender gender = Gender::Unset;
    Platform::GameObject* modelObject = nullptr;  // the model's root object
    Platform::GameObject* charactermodel = nullptr;  // the jointed body
    Platform::Animator* animator = nullptr;
    Platform::GameObject* hoverboard = nullptr;
    Platform::GameObject* paperRoll = nullptr;
    Platform::GameObject* jetpack = nullptr;
    Platform::GameObject* collectionGlow = nullptr;
    Platform::GameObject* magnet = nullptr;
    Platform::GameObject* employeeShoe = nullptr;
    Platform::GameObject* powerShoeLeft = nullptr;
    Platform::GameObject* powerShowRight = nullptr;
};

}  // namespace Vellicor
