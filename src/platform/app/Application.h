#pragma once

#include <string>
#include <vector>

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

    // Opens a link as a phone would, in the desktop's way. Only http and https
    // links are opened: by the desktop's opener (xdg-open), started with the
    // link as its one argument and no shell between. While links are not
    // opened (headless runs and tests, the default) they are only recorded. A
    // link of another scheme (the store's market:// and amzn://, which no
    // desktop handles) is logged as "OpenURL: <link>" and goes nowhere.
    static void OpenURL(const std::string& link);
    static void SetLinksOpen(bool open) { linksOpen_ = open; }
    // The http and https links asked for, in order (opened or only recorded).
    static const std::vector<std::string>& openedLinks() { return openedLinks_; }
    static void ForgetOpenedLinks() { openedLinks_.clear(); }

  private:
    static inline bool quitRequested_ = false;
    static inline int targetFrameRate_ = -1;
    static inline int vSyncCount_ = 1;
    static inline bool linksOpen_ = false;
    static inline std::vector<std::string> openedLinks_;
};

}  // namespace Platform
