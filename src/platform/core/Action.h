#pragma once

#include <functional>
#include <utility>

#include "platform/core/Event.h"

namespace Platform {

// A call without arguments that knows whom it calls (a receiver and one of its
// members), so that it can be bound to an event once: remove the equal one,
// then add it.
struct Action {
    EventKey key;
    std::function<void()> call;

    template <class T>
    static Action Of(T* receiver, void (T::*member)()) {
        return {EventKey::Of(receiver, member), [receiver, member] { (receiver->*member)(); }};
    }

    explicit operator bool() const { return static_cast<bool>(call); }
    void operator()() const {
        if (call)
            call();
    }
};

}  // namespace Platform
