#include "track/PatternMap.h"

namespace Vellicor {

void PatternMap::ResetPatternMap() {
    state = PatterMapState::Unset;
    length = -1;
    entryPosition = Platform::Vector3::zero;
    exitPosition = Platform::Vector3::zero;
}

}  // namespace Vellicor
