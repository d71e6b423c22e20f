#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/app/DesktopDriver.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderScene.h"
#include "support/TemporaryFolder.h"

namespace Testing {

// A small window on the display (Xvfb in CI) with a world drawn into it,
// stepped frame by frame with the headless frame time.
class WindowRig {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    explicit WindowRig(Platform::World& world) : WindowRig(world, kWidth, kHeight) {}
    // A window of another size (Project assumes the default one).
    WindowRig(Platform::World& world, int width, int height) : world_(world) {
        Platform::DesktopDriver::Options options;
        options.width = width;
        options.height = height;
        std::string error;
        open = driver.Open(world, options, error);
        EXPECT_TRUE(open) << error;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
    }
    // The picture of the next frame.
    Platform::PixelImage Shoot(const std::string& name) {
        const auto file = folder / (name + ".png");
        driver.ScreenshotAt(world_.frameCount() + 1, file);
        Step();
        Platform::PixelImage image;
        std::string reason;
        EXPECT_TRUE(Platform::PngFile::Read(file, image, &reason)) << reason;
        return image;
    }
    // Where the frame just drawn puts a world point, in pixels from the top
    // left, bent by the world curve as the vertex stage bends it.
    Platform::Vector2 Project(Platform::Vector3 p) const {
        const Platform::RenderFrame& f = Platform::RenderScene::Of(world_).frame();
        const float ahead = Platform::Vector3::Dot(p - f.cameraPosition, f.curveForward);
        const float bend = ahead * ahead;
        p += f.curveRight * (bend * f.curveX);
        p.y -= bend * f.curveY;
        const auto& m = f.viewProjection.m;
        const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
        const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
        const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        return {(x / w + 1.0f) * 0.5f * kWidth, (1.0f - y / w) * 0.5f * kHeight};
    }

    ~WindowRig() {
        // Kept for looking at when asked: VELLICOR_KEEP_SHOTS=folder.
        if (const char* keep = std::getenv("VELLICOR_KEEP_SHOTS")) {
            std::error_code e;
            for (const auto& f : std::filesystem::directory_iterator(folder.path(), e))
                std::filesystem::copy_file(f.path(),
                                           std::filesystem::path(keep) / f.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing, e);
        }
    }

    TemporaryFolder folder;
    Platform::DesktopDriver driver;
    bool open = false;

  private:
    Platform::World& world_;
};

struct Rgb {
    int r, g, b;
};

inline Rgb PixelAt(const Platform::PixelImage& image, Platform::Vector2 at) {
    const int x = static_cast<int>(std::lround(at.x));
    const int y = static_cast<int>(std::lround(at.y));
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return {-1, -1, -1};
    const std::uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2]};
}

inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

}  // namespace Testing
