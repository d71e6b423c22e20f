#include "scenes/VersionLabel.h"

#include "flow/GameBuildVersion.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace Vellicor::Scenes {

Platform::Text* BuildVersionLabel(Platform::GameObject& panel, const Platform::UIPlace& place) {
    Platform::Text* label = Platform::UIFactory::CreateText(panel, "Version Text", place, "", 32);
    label->gameObject()->AddComponent<GameBuildVersion>();
    return label;
}

}  // namespace Vellicor::Scenes
