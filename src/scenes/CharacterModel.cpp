/*
 * Builds a character's jointed body on its model object and hangs pieces on the joints. Dress
 * comes first, since Attach looks up its joint in the body that Dress returns.
 */
#include "scenes/CharacterModel.h"

#include <string>

#include "platform/animation/PosedModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Vellicor::Scenes {

Platform::PosedModel* CharacterModel::Dress(Platform::GameObject& model,
                                            std::string_view modelName) {
    auto* body = model.AddComponent<Platform::PosedModel>();
    // The parts carry their own colours; one white material serves every body.
    if (body->Build(modelName, Platform::Material::Shared("Character"))) {
        if (Platform::Transform* spine = body->FindJoint("Spine")) {
            if (auto* torso = spine->gameObject()->GetComponent<Platform::MeshRenderer>())
                torso->castShadow = true;
        }
    }
    // The component is returned even when Build fails, so the result does not tell the caller
    // whether the body was built.
    return body;
}

Platform::GameObject* CharacterModel::Attach(Platform::PosedModel& body, std::string_view joint,
                                             const char* name, bool shown) {
    Platform::Transform* at = body.FindJoint(joint);
    Platform::GameObject* piece =
        (at != nullptr ? at->gameObject() : body.gameObject())->CreateChild(name);
    // A hidden piece is created all the same, so the caller can keep the pointer and switch it on
    // later.
    piece->SetActive(shown);
    return piece;
}

}  // namespace Vellicor::Scenes
