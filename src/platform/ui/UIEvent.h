#pragma once

#include "platform/core/Event.h"

namespace Platform {

/*
 * The event of a control (a button's click, a scroll view's change). Two lists:
 * the listeners bound with the scene (AddPersistent, as an authored template
 * binds them) and the ones code adds. Code only ever manages its own: Remove
 * takes away the most recently added equal code listener (same receiver and
 * member, or the key a callable was given), RemoveAll every code listener; the
 * scene's stay. Invoke runs the scene's listeners, then the code's.
 */
template <class... Args>
class UIEvent {
  public:
    using Handler = typename Event<Args...>::Handler;

    template <class T>
    EventKey Add(T* receiver, void (T::*member)(Args...)) {
        return added_.Add(receiver, member);
    }
    EventKey Add(Handler handler) { return added_.Add(std::move(handler)); }
    void Add(const EventKey& key, Handler handler) { added_.Add(key, std::move(handler)); }
    template <class T>
    bool Remove(T* receiver, void (T::*member)(Args...)) {
        return added_.Remove(receiver, member);
    }
    bool Remove(const EventKey& key) { return added_.Remove(key); }
    void RemoveAll() { added_.RemoveAll(); }
    // Listeners added by code.
    int Count() const { return added_.Count(); }

    template <class T>
    void AddPersistent(T* receiver, void (T::*member)(Args...)) {
        persistent_.Add(receiver, member);
    }
    void AddPersistent(Handler handler) { persistent_.Add(std::move(handler)); }
    int persistentCount() const { return persistent_.Count(); }

    void Invoke(Args... args) const {
        persistent_.Invoke(args...);
        added_.Invoke(args...);
    }

  private:
    Event<Args...> persistent_;
    Event<Args...> added_;
};

}  // namespace Platform
