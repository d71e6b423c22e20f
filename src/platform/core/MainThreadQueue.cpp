#include "platform/core/MainThreadQueue.h"

namespace Platform {

void MainThreadQueue::Post(std::function<void()> work) {
    if (work)
        pending_.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
    if (pending_.empty())
        return;
    running_.swap(pending_);
    for (auto& work : running_)
        work();
    running_.clear();
}

}  // namespace Platform
