#pragma once

#include "track/TileEnums.h"

namespace Vellicor {

// One phase of a tile set: its kind and how many distance units it spans.
struct TileSetPhase {
    TileSetPhase(TileSetPhaseType phase, int gamePlayUnits)
        : tileSetPhase(phase), units(gamePlayUnits) {}
    TileSetPhaseType tileSetPhase = TileSetPhaseType::Unset;
    int units = 0;
};

}  // namespace Vellicor
