#pragma once

namespace Platform {

// An engine system that takes part in the frame (input, physics contacts,
// animation, rendering). The world calls the hooks at fixed places of the frame.
class WorldModule {
  public:
    virtual ~WorldModule() = default;
    virtual void BeginFrame() {}       // before anything else: sample input
    virtual void AfterFixedStep() {}   // after each fixed step's FixedUpdate: trigger contacts
    virtual void AnimationUpdate() {}  // after the update phase
    virtual void Render() {}           // after LateUpdate
};

}  // namespace Platform
