// The goals screen: missions and achievements.
#include "scenes/PanelTemplates.h"

#include "flow/ReferenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "scenes/StandInTemplates.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

Platform::Template GoalsPanelTemplate(const InterfaceLinks& links) {
    return StandInTab("Goals Panel", "GOALS", Icons::kNavGoals, [references = links.references](Platform::GameObject& panel) {
        if (references != nullptr)
            references->goalsPanel = &panel;
    });
}

}  // namespace Vellicor::Scenes
