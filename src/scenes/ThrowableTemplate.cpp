// The paper roll that a throw lets go, at the runner's hand (or, bought with
// coins, at the runner): a white roll on its side, which flies back at the
// boss.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/RectTransform.h"
#include "runner/Throwable.h"
#include "scenes/ModelParts.h"

namespace Vellicor::Scenes {

const Platform::Template& ThrowableTemplate() {
    static const Platform::Template roll{"Paper Roll", true, [](Platform::GameObject& root) {
                                             const Platform::Color paper{0.96f, 0.96f, 0.92f, 1.0f};
                                             ModelParts::AddTurned(
                                                 root, "Roll", Platform::PrimitiveShape::Cylinder,
                                                 Platform::Vector3(0.0f, 0.0f, 0.0f),
                                                 Platform::Vector3(0.0f, 0.0f, 90.0f),
                                                 Platform::Vector3(0.22f, 0.3f, 0.22f), paper,
                                                 Platform::Material::Shared("Paper Roll"));
                                             root.AddComponent<Throwable>();
                                         }};
    return roll;
}

}  // namespace Vellicor::Scenes
