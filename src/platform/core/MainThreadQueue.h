#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Platform {

// Work that outside services hand back to the game: posted at any time from any
// thread, run on the main thread at the start of the next frame, in the order
// posted (work posted by two threads interleaves as their posts did).
class MainThreadQueue {
  public:
    static void Post(std::function<void()> work);
    // Runs what was posted before this call; work posted meanwhile waits. Main
    // thread only.
    static void RunPending();
    static std::size_t pendingCount();
    static void Clear();

  private:
    static inline std::mutex mutex_;
    static inline std::vector<std::function<void()>> pending_;  // under mutex_
    static inline std::vector<std::function<void()>> running_;  // main thread only
};

}  // namespace Platform
