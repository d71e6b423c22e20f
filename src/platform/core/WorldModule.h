#pragma once

#include "platform/math/Vector3.h"

namespace Platform {

// An engine system that takes part in the frame (input, physics contacts,
// animation, layout, rendering, audio). The world calls the hooks at fixed
// places of the frame (see World), over its modules in the order of their
// priority, lowest first; modules of equal priority keep the order they were
// added in.
class WorldModule {
  public:
    virtual ~WorldModule() = default;
    // Read once, when the module is added.
    virtual int priority() const { return 0; }
    virtual void BeginFrame() {}       // before anything else: sample input
    virtual void AfterFixedStep() {}   // after each fixed step's FixedUpdate: trigger contacts
    virtual void AnimationUpdate() {}  // after the update phase
    virtual void PreRender() {}        // after LateUpdate: world matrices, interface layout
    virtual void Render() {}           // after the pre-render pass
    virtual void EndFrame() {}         // after end-of-frame destruction: audio
    // The game has moved the whole world by `offset` (the floating origin); a
    // module that keeps world positions moves them along instead of re-reading.
    virtual void OnWorldShifted(Vector3 /*offset*/) {}
};

}  // namespace Platform
