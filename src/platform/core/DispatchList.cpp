/*
 * Keeps the ordered entries of one hook valid while components join and leave, even in the middle
 * of a run. Two bits per component drive it: one says it is a member, the other that an entry for
 * it exists. Leaving clears only the first, so rejoining before the next purge reuses the old
 * entry instead of adding a second.
 */
#include "platform/core/DispatchList.h"

namespace Platform {

void DispatchList::Add(Component* c) {
    if (Listed(c) || (c->hooks_ & bit_) == 0)
        return;
    c->listed_ |= bit_;
    if (c->placed_ & bit_)
        return;  // its old entry still stands in its place
    c->placed_ |= bit_;
    if (!running_) {
        joining_.push_back(c);
        return;
    }
    const auto at = std::upper_bound(items_.begin(), items_.end(), c, Before);
    const auto index = static_cast<std::size_t>(at - items_.begin());
    items_.insert(at, c);
    // With the cursor at 3, inserting at 2 moves the current entry to 4; without this step it
    // would run twice.
    if (index <= cursor_)
        ++cursor_;  // behind the one being stepped: not in this run
}

void DispatchList::Remove(Component* c) {
    if (!Listed(c))
        return;
    c->listed_ &= static_cast<std::uint8_t>(~bit_);
    leavers_ = true;
}

void DispatchList::Purge() {
    // Erasing now would shift entries under the running cursor.
    if (running_)
        return;
    auto left = [this](Component* c) {
        if (Listed(c))
            return false;
        c->placed_ &= static_cast<std::uint8_t>(~bit_);
        return true;
    };
    if (leavers_) {
        std::erase_if(items_, left);
        leavers_ = false;
    }
    std::erase_if(joining_, left);
}

void DispatchList::Settle() {
    Purge();
    if (joining_.empty())
        return;
    std::sort(joining_.begin(), joining_.end(), Before);
    merged_.resize(items_.size() + joining_.size());
    std::merge(items_.begin(), items_.end(), joining_.begin(), joining_.end(), merged_.begin(),
               Before);
    items_.swap(merged_);
    joining_.clear();
}

}  // namespace Platform
