#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"

namespace Platform {

// A component that answers clip events of the animator on its object. It
// registers, once, which of its members each event name calls; an event then
// costs a look through that small table, never a search by name.
class AnimationEventReceiver : public Component {
  public:
    // Runs the member registered under the name's hash; false when there is none.
    bool ReceiveAnimationEvent(int functionHash);

  protected:
    template <class M>
    void RegisterAnimationEvent(std::string_view functionName, void (M::*member)()) {
        events_.push_back({Animator::StringToHash(functionName), InvokeMember::Of(member)});
    }

  private:
    struct Entry {
        int hash;
        InvokeMember member;
    };
    std::vector<Entry> events_;
};

}  // namespace Platform
