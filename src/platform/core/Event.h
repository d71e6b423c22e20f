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
 * remove handlers (themselves included) safely. Changing the list allocates;
 * raising does not.
 */
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    template <class T>
    EventKey Add(T* receiver, void (T::*member)(Args...)) {
        const EventKey key = EventKey::Of(receiver, member);
        Add(key, [receiver, member](Args... args) { (receiver->*member)(args...); });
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
    void Add(const EventKey& key, Handler handler) {
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        next->push_back({key, std::move(handler)});
        list_ = std::move(next);
    }

    template <class T>
    bool Remove(T* receiver, void (T::*member)(Args...)) {
        return Remove(EventKey::Of(receiver, member));
    }
    bool Remove(const EventKey& key) {
        if (!list_)
            return false;
        for (auto it = list_->rbegin(); it != list_->rend(); ++it) {
            if (it->key == key) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + (list_->rend() - it - 1));
                list_ = next->empty() ? nullptr : std::move(next);
                return true;
            }
        }
        return false;
    }
    void RemoveAll() { list_.reset(); }

    int Count() const { return list_ ? static_cast<int>(list_->size()) : 0; }
    bool empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        if (!list_)
            return;
        const std::shared_ptr<const List> snapshot = list_;
        for (const Entry& e : *snapshot)
            e.handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

  private:
    struct Entry {
        EventKey key;
        Handler handler;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> list_;
    std::uint64_t serial_ = 0;
};

}  // namespace Platform
