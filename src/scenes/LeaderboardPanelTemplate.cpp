// The leaderboard, opened from the home panel.
#include "scenes/PanelTemplates.h"

#include "scenes/StandInTemplates.h"
#include "ui/shell/Icons.h"

namespace Vellicor::Scenes {

Platform::Template LeaderboardPanelTemplate() {
    return StandInPopup("Leaderboard Panel", "LEADERBOARD", Icons::kTrophy,
                        StandInPanel::Kind::HomePopup);
}

}  // namespace Vellicor::Scenes
