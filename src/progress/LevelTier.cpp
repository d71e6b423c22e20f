/*
 * Maps a level number to a tier through ascending upper bounds, tested lowest first.
 */
#include "progress/LevelTier.h"

namespace Vellicor {

int LevelTier::GetLevelTier(int currentLevel) {
    if (currentLevel < 8)
        return 1;
    if (currentLevel < 15)
        return 2;
    if (currentLevel < 21)
        return 3;
    return 4;
}

}  // namespace Vellicor
