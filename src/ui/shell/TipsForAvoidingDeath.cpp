/*
 * Picks the tip by cause of death: side stumbles and the boss have their own, and other reasons
 * take the obstacle text.
 */
#include "ui/shell/TipsForAvoidingDeath.h"

namespace Vellicor {

void TipsForAvoidingDeath::SetTips(DeathReason reason) {
    switch (reason) {
        case DeathReason::DeathBySideStumble:
            currentTips = deathByStumble;
            break;
        case DeathReason::DeathByBoss:
            currentTips = deathByBoss;
            break;
        default:
            currentTips = deathByObstacle;
            break;
    }
}

}  // namespace Vellicor
