#pragma once

namespace Platform {

// The drawable area in pixels. Headless runs report a portrait phone screen.
class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetResolution(int width, int height) {
        width_ = width;
        height_ = height;
    }

  private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
};

}  // namespace Platform
