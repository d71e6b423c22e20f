#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

// Names one handler of an event: its receiver and member, so that the same pair
// can be removed later. Handlers added as plain callables get a key of their own.
struct EventKey {
    const void* receiver = nullptr;
    alignas(void*) unsigned char member[2 * sizeof(void*)] = {};

    bool operator==(const EventKey& o) const {
        return receiver == o.receiver && std::memcmp(member, o.member, sizeof member) == 0;
    }

    template <class T, class M>
    static EventKey Of(const T* receiver, M memberPointer) {
        static_assert(sizeof(memberPointer) <= sizeof(member));
        EventKey k;
        k.receiver = receiver;
        std::memcpy(k.member, &memberPointer, sizeof memberPointer);
        return k;
    }
};

/*
 * A multicast list of handlers. Duplicates are kept and each runs; Remove takes
 * away the most recently added equal handler, RemoveAll every handler. Raising
 * runs over the list as it stood when the raise began, so handlers may add or
 * remove handlers (themselves included) safely: a change made while a raise
 * holds the list copies it. Otherwise the list changes in place and keeps its
 * room, and a member handler is called through its key rather than a callable
 * of its own, so that subscribing again allocates nothing once the list has
 * had its size (Reserve gives it that at start-up). Raising never allocates.
 */
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    template <class T>
    EventKey Add(T* receiver, void (T::*member)(Args...)) {
        const EventKey key = EventKey::Of(receiver, member);
        Entry& e = Append(key);
        e.call = &CallMember<T>;
        return key;
    }
    // A callable with a fresh key; keep the key to remove it.
    EventKey Add(Handler handler) {
        EventKey key;
        key.receiver = this;
        const std::uint64_t serial = ++serial_;
        std::memcpy(key.member, &serial, sizeof serial);
        Add(key, std::move(handler));
        return key;
    }
    void Add(const EventKey& key, Handler handler) { Append(key).handler = std::move(handler); }

    template <class T>
    bool Remove(T* receiver, void (T::*member)(Args...)) {
        return Remove(EventKey::Of(receiver, member));
    }
    bool Remove(const EventKey& key) {
        if (!list_)
            return false;
        for (auto it = list_->rbegin(); it != list_->rend(); ++it) {
            if (it->key == key) {
                const auto at = list_->rend() - it - 1;
                List& list = Own();
                list.erase(list.begin() + at);
                return true;
            }
        }
        return false;
    }
    void RemoveAll() {
        if (list_ && list_.use_count() == 1)
            Mutable().clear();
        else
            list_.reset();
    }
    // Room for `handlers` without growing.
    void Reserve(std::size_t handlers) { Own().reserve(handlers); }

    int Count() const { return list_ ? static_cast<int>(list_->size()) : 0; }
    bool empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        if (!list_ || list_->empty())
            return;
        const std::shared_ptr<const List> snapshot = list_;
        for (const Entry& e : *snapshot) {
            if (e.call != nullptr)
                e.call(e.key, args...);
            else
                e.handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

  private:
    struct Entry {
        EventKey key;
        // A member of the key's receiver, by the key's member bytes; else `handler`.
        void (*call)(const EventKey&, Args...) = nullptr;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class T>
    static void CallMember(const EventKey& key, Args... args) {
        void (T::*member)(Args...);
        std::memcpy(&member, key.member, sizeof member);
        (static_cast<T*>(const_cast<void*>(key.receiver))->*member)(args...);
    }
    List& Mutable() { return const_cast<List&>(*list_); }
    // The list to change: this one when no raise holds it, else a copy.
    List& Own() {
        if (!list_)
            list_ = std::make_shared<List>();
        else if (list_.use_count() > 1)
            list_ = std::make_shared<List>(*list_);
        return Mutable();
    }
    Entry& Append(const EventKey& key) {
        List& list = Own();
        Entry& e = list.emplace_back();
        e.key = key;
        return e;
    }

    std::shared_ptr<const List> list_;
    std::uint64_t serial_ = 0;
};

}  // namespace Platform
