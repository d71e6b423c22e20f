// The goals screen: missions and achievements.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneReferences.h"
#include "scenes/StandInTemplates.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

Platform::Template GoalsPanelTemplate() {
    return StandInTab("Goals Panel", "GOALS", Icons::kNavGoals, [](Platform::GameObject& panel) {
        if (ReferenceManager* references = ReferencesFor(panel))
            references->goalsPanel = &panel;
    });
}

}  // namespace Vellicor::Scenes
