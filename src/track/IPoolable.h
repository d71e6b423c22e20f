#pragma once

#include "track/ObjectName.h"
#include "track/ObjectType.h"

namespace Vellicor {

// What a pooled component offers: its pool pair, read and written, and its
// reset. Poolable, PoolableTrack and the segments implement it.
class IPoolable {
  public:
    virtual ~IPoolable() = default;

    virtual ObjectType objectType() const = 0;
    virtual void SetObjectType(ObjectType value) = 0;
    virtual ObjectName objectName() const = 0;
    virtual void SetObjectName(ObjectName value) = 0;
    virtual void ResetObject() = 0;
};

}  // namespace Vellicor
