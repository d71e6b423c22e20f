/*
 * Builds the version text empty and attaches the GameBuildVersion component to the label's own
 * object; the caller picks the panel and place and gets the label back.
 */
#include "scenes/VersionLabel.h"

#include "flow/GameBuildVersion.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLook.h"

namespace Vellicor::Scenes {

Platform::Text* BuildVersionLabel(Platform::GameObject& panel, const Platform::UIPlace& place) {
    Platform::Text* label = Platform::UIFactory::CreateText(
        panel, "Version Text", place, "", Look::kSmallText, Platform::TextAnchor::LowerRight,
        Look::kMutedText);
    label->gameObject()->AddComponent<GameBuildVersion>();
    return label;
}

}  // namespace Vellicor::Scenes
