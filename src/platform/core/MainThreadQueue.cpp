#include "platform/core/MainThreadQueue.h"

namespace Platform {

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work)
        return;
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

// The work runs outside the lock, so that it may post more (for the next frame).
void MainThreadQueue::RunPending() {
    {
        const std::lock_guard lock(mutex_);
        if (pending_.empty())
            return;
        running_.swap(pending_);
    }
    for (auto& work : running_)
        work();
    running_.clear();
}

std::size_t MainThreadQueue::pendingCount() {
    const std::lock_guard lock(mutex_);
    return pending_.size();
}

void MainThreadQueue::Clear() {
    const std::lock_guard lock(mutex_);
    pending_.clear();
}

}  // namespace Platform
