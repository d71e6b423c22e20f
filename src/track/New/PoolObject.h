#pragma once

#include "track/PoolObject.h"

namespace Vellicor::New {

// The baked record of the second segment component: the same fields.
struct PoolObject : Vellicor::PoolObject {};

}  // namespace Vellicor::New
