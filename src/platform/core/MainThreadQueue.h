#pragma once

#include <functional>
#include <vector>

namespace Platform {

// Work that outside services hand back to the game: posted at any time, run on
// the main thread at the start of the next frame, in the order posted.
class MainThreadQueue {
  public:
    static void Post(std::function<void()> work);
    // Runs what was posted before this call; work posted meanwhile waits.
    static void RunPending();
    static std::size_t pendingCount() { return pending_.size(); }
    static void Clear() { pending_.clear(); }

  private:
    static inline std::vector<std::function<void()>> pending_;
    static inline std::vector<std::function<void()>> running_;
};

}  // namespace Platform
