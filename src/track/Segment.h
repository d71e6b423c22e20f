#pragma once

#include "track/BasicSegment.h"
#include "track/PoolObject.h"

namespace Vellicor {

// The segment component the pool, the spawner and the level planner know.
class Segment final : public BasicSegment<PoolObject> {};

}  // namespace Vellicor
