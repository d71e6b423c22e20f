#pragma once

#include "track/BasicSegment.h"
#include "track/New/PoolObject.h"

namespace Vellicor::New {

// A second segment component that no template uses: the same fields and
// operations, with baked records of its own type; its baking reads a child's
// pair through the child's IPoolable face.
class Segment final : public BasicSegment<New::PoolObject> {};

}  // namespace Vellicor::New
