#pragma once

#include <string>

namespace Platform {

// Process-wide application settings and requests.
class Application {
  public:
    static void Quit() { quitRequested_ = true; }
    static bool isQuitRequested() { return quitRequested_; }
    static void ClearQuitRequest() { quitRequested_ = false; }

    // Frames per second the driver aims for; -1 lets the platform choose.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // 0 presents without waiting for vertical blank; 1 waits for every one.
    static int vSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count; }

    static std::string version() { return VELLICOR_VERSION; }
    static std::string identifier() { return "com.vellicor.runner"; }

  private:
    static inline bool quitRequested_ = false;
    static inline int targetFrameRate_ = -1;
    static inline int vSyncCount_ = 1;
};

}  // namespace Platform
