/*
 * Picks a list index other than the previous one by drawing again on a repeat.
 */
#include "track/IndexPick.h"

#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Vellicor {

int PickOtherIndex(int previous, bool hasList, std::size_t count, std::string_view noList,
                   std::string_view empty, int* draw) {
    const bool debugging = GameManager::instance != nullptr && GameManager::instance->isDebuging;
    if (!hasList || count == 0) {
        if (debugging)
            Platform::Log::Error(hasList ? empty : noList);
        return -1;
    }
    // A single entry is returned even when it equals `previous`, since redrawing could never find
    // another.
    if (count == 1)
        return 0;
    int index = 0;
    do {
        index = Platform::Random::Range(0, static_cast<int>(count));
        // Written inside the loop, so rejected draws are seen too.
        if (draw != nullptr)
            *draw = index;
    } while (index == previous);
    return index;
}

}  // namespace Vellicor
