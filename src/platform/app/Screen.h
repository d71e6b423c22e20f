#pragma once

namespace Platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The drawable area in pixels. Headless runs report a portrait phone screen.
//
// The orientation is the screen's shape: landscape when it is wider than
// tall. A desktop window cannot be turned, so the orientation a game asks
// for (and the auto-rotation it allows) is kept but changes nothing there.
// The safe area is the part of the screen clear of display cut-outs: all of
// it on the desktop.
class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetResolution(int width, int height) {
        width_ = width;
        height_ = height;
    }

    static ScreenOrientation orientation() {
        return width_ > height_ ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
    static bool IsLandscape(ScreenOrientation o) {
        return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
    }
    // What the game last asked for.
    static ScreenOrientation requestedOrientation() { return requested_; }
    static void SetOrientation(ScreenOrientation o) { requested_ = o; }
    static inline bool autorotateToPortrait = true;
    static inline bool autorotateToPortraitUpsideDown = true;
    static inline bool autorotateToLandscapeLeft = true;
    static inline bool autorotateToLandscapeRight = true;

    // The height of the safe area in pixels; below zero, the whole screen.
    static float safeAreaHeight() {
        return safeAreaHeight_ < 0.0f ? static_cast<float>(height_) : safeAreaHeight_;
    }
    // A device with a cut-out (tests): the safe area's height, or below zero for none.
    static void SetSafeAreaHeight(float height) { safeAreaHeight_ = height; }

  private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline ScreenOrientation requested_ = ScreenOrientation::Portrait;
    static inline float safeAreaHeight_ = -1.0f;
};

}  // namespace Platform
