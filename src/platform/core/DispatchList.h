#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace Platform {

/*
 * The components that one per-frame hook steps, in step order (execution
 * priority, then first enable). It holds only runnable components: the world
 * adds one when it becomes runnable and removes it when it stops being so, so a
 * component that is switched off costs nothing here.
 *
 * - Removing marks the component's entry; marked entries are dropped before the
 *   next run (and before the world frees their memory).
 * - One added outside a run waits in a short list, merged in before the next
 *   run; one added during a run takes its place at once and is stepped in that
 *   run if its place is still ahead (one switched back on by an earlier
 *   component's Update, say).
 * - A component whose base hook runs (it does not override it) leaves the list
 *   for good: the hook's bit is gone from its hooks.
 */
class DispatchList {
  public:
    // `bit` is the hook's bit in Component::hooks_, and the list's own bit in
    // the component's membership bits.
    // Starts with room for the components of a busy stretch of track.
    explicit DispatchList(std::uint8_t bit) : bit_(bit) {
        items_.reserve(kRoom);
        merged_.reserve(kRoom);
        joining_.reserve(kRoom);
    }
    static constexpr std::size_t kRoom = 2048;
    DispatchList(const DispatchList&) = delete;
    DispatchList& operator=(const DispatchList&) = delete;

    std::uint8_t bit() const { return bit_; }
    void Add(Component* c);
    void Remove(Component* c);
    // Calls call(c) for every listed component in step order.
    template <class Call>
    void Run(Call call);
    // Drops the entries of components that left.
    void Purge();
    std::size_t size() const { return items_.size() + joining_.size(); }

  private:
    static bool Before(const Component* a, const Component* b) {
        return a->priority_ != b->priority_ ? a->priority_ < b->priority_
                                            : a->enableOrder_ < b->enableOrder_;
    }
    bool Listed(const Component* c) const { return (c->listed_ & bit_) != 0; }
    void Settle();

    std::uint8_t bit_;
    std::vector<Component*> items_;    // in step order, with the entries of those that left
    std::vector<Component*> joining_;  // added since the last run
    std::vector<Component*> merged_;   // scratch for the merge
    std::size_t cursor_ = 0;           // the entry being stepped, during a run
    bool running_ = false;
    bool leavers_ = false;  // some entry belongs to a component that left
};

template <class Call>
void DispatchList::Run(Call call) {
    Settle();
    running_ = true;
    for (cursor_ = 0; cursor_ < items_.size(); ++cursor_) {
        Component* c = items_[cursor_];
        if (!Listed(c))
            continue;
        call(c);
        if ((c->hooks_ & bit_) == 0)
            Remove(c);
    }
    running_ = false;
}

}  // namespace Platform
