/*
 * Indexes chunk sets by environment; emplace never overwrites, so the first set for an environment
 * is the one kept.
 */
#include "track/ChunkSet.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"

namespace Vellicor {

void ChunkSet::AddEach(const std::vector<std::shared_ptr<const ChunkSet>>& sets,
                       Dictionary& dictionary) {
    for (const auto& set : sets) {
        // An empty entry is passed over without a message and does not stop the adding.
        if (!set)
            continue;
        if (!dictionary.emplace(set->environment, set).second) {
            Platform::Log::Error("Chunk sets: a second set for ",
                                 Platform::NameOf(set->environment),
                                 "; it and the sets after it are not loaded");
            return;
        }
    }
}

}  // namespace Vellicor
