#pragma once

namespace Platform {
class Component;
}

namespace Vellicor {

// A component that a pooled piece names as its responder: recycling the piece
// queues the responder's ResetObject as a delayed call of no delay, so the
// reset runs at the next frame's pass over delayed calls, once the piece is
// idle and switched off (delayed calls reach switched-off components).
class PoolResponder {
  public:
    virtual ~PoolResponder() = default;
    virtual void ResetObject() = 0;

    // Queues the responder's reset; nothing when there is no responder.
    static void Queue(Platform::Component* responder);
    // Drops a reset that is still queued, so that it cannot reach a piece
    // that has been handed out again.
    static void Cancel(Platform::Component* responder);
};

}  // namespace Vellicor
