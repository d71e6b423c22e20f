// The daily challenge screen: the reward calendar and the word hunt.
#include "scenes/PanelTemplates.h"

#include "flow/ReferenceManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "scenes/StandInTemplates.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

Platform::Template DailyChallengesPanelTemplate(const InterfaceLinks& links) {
    return StandInTab("Daily Challenges Panel", "DAILY CHALLENGES", Icons::kNavDaily, [references = links.references](Platform::GameObject& panel) {
        if (references != nullptr)
            references->dailyChallengePanel = &panel;
    });
}

}  // namespace Vellicor::Scenes
