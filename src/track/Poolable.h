#pragma once

#include "platform/core/Component.h"
#include "track/IPoolable.h"

namespace Platform {
class Transform;
}

namespace Vellicor {

// The pool handle on the root of every pooled object template: the pair the
// pool keys the object by, and the component (if any) whose ResetObject runs,
// delayed, when the object is recycled.
class Poolable : public Platform::Component, public IPoolable {
  public:
    Platform::Transform* thisTransform = nullptr;
    ObjectType thisObjectType = ObjectType::Unset;
    ObjectName thisObjectName = ObjectName::Unset;
    Platform::Component* responder = nullptr;  // a PoolResponder, or empty
    bool isDeactivable = false;
    int groupNo = -1;  // group inside a segment; -1 = no group

    void Awake() override;

    ObjectType objectType() const override { return thisObjectType; }
    void SetObjectType(ObjectType value) override { thisObjectType = value; }
    ObjectName objectName() const override { return thisObjectName; }
    void SetObjectName(ObjectName value) override { thisObjectName = value; }
    // Queues the responder's reset for the next pass over delayed calls.
    void ResetObject() override;
    void SetObject() {}

    // Whether the instance waits in its pair's idle list.
    bool isIdle() const { return idle_; }

  private:
    friend class PoolManager;
    bool idle_ = false;
};

}  // namespace Vellicor
