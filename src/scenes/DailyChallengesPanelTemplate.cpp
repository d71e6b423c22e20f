// The daily challenge screen: the reward calendar and the word hunt.
#include "scenes/PanelTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneReferences.h"
#include "scenes/StandInTemplates.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

Platform::Template DailyChallengesPanelTemplate() {
    return StandInTab("Daily Challenges Panel", "DAILY CHALLENGES", Icons::kNavDaily,
                      [](Platform::GameObject& panel) {
                          if (ReferenceManager* references = ReferencesFor(panel))
                              references->dailyChallengePanel = &panel;
                      });
}

}  // namespace Vellicor::Scenes
