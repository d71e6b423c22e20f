#pragma once

#include "platform/core/Component.h"
#include "track/IPoolable.h"

namespace Vellicor {

// The pool handle of the track variant of the pool; no piece of the live
// track carries it.
class PoolableTrack : public Platform::Component, public IPoolable {
  public:
    ObjectType thisObjectType = ObjectType::Unset;
    ObjectName thisObjectName = ObjectName::Unset;
    Platform::Component* responder = nullptr;  // a PoolResponder, or empty

    ObjectType objectType() const override { return thisObjectType; }
    void SetObjectType(ObjectType value) override { thisObjectType = value; }
    ObjectName objectName() const override { return thisObjectName; }
    void SetObjectName(ObjectName value) override { thisObjectName = value; }
    // Queues the responder's reset for the next pass over delayed calls.
    void ResetObject() override;
};

}  // namespace Vellicor
