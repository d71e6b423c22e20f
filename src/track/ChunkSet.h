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
    Environment environment = Environment::Unset;
    std::map<Zone, std::vector<std::shared_ptr<const Chunk>>> zoneChunks;
};

}  // namespace Vellicor
