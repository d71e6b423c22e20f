#pragma once

#include <map>
#include <memory>
#include <vector>

#include "track/Chunk.h"
#include "track/Environment.h"
#include "track/Zone.h"

namespace Vellicor {

// The chunk templates of one environment, per zone.
class ChunkSet {
  public:
    using Dictionary = std::map<Environment, std::shared_ptr<const ChunkSet>>;

    Environment environment = Environment::Unset;
    std::map<Zone, std::vector<std::shared_ptr<const Chunk>>> zoneChunks;

    static void Fields(auto& self, auto& visit) {
        visit("environment", self.environment);
        visit("zoneChunks", self.zoneChunks);
    }

    // Adds each set under its own environment, in order. A second set for an
    // environment stops the adding there with an error: the sets before it
    // stay, the rest are left out.
    static void AddEach(const std::vector<std::shared_ptr<const ChunkSet>>& sets,
                        Dictionary& dictionary);
};

}  // namespace Vellicor
