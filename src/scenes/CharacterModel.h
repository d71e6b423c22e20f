#pragma once

#include <string_view>

namespace Platform {
class GameObject;
class PosedModel;
}  // namespace Platform

namespace Vellicor::Scenes {

/*
 * A character's body: a jointed model from assets/Models/ (built by the
 * content tool from one humanoid template, so every character has the same
 * joints: "Hips", "Spine", "Head", "Back", "Left Upper Arm" ... "Right Foot")
 * built under a model object that carries its animator, and posed by it.
 */
class CharacterModel {
  public:
    // The body of `modelName` under `model`, its torso casting the blob shadow.
    static Platform::PosedModel* Dress(Platform::GameObject& model, std::string_view modelName);
    // A piece that rides on a joint (a roll in a hand, a pack on the back),
    // named `name`, shown or not; under the model itself for a joint the body
    // does not have.
    static Platform::GameObject* Attach(Platform::PosedModel& body, std::string_view joint,
                                        const char* name, bool shown);
};

}  // namespace Vellicor::Scenes
