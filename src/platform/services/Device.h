#pragma once

#include <string>

namespace Platform {

enum class GraphicsDeviceType { Null, OpenGLES2, OpenGLES3, OpenGLCore, Vulkan };

// What the game may ask of the device it runs on. The desktop build reports a
// generic model; `--device-model` and tests override it to try other devices.
class Device {
  public:
    static const std::string& model() { return model_; }
    static void SetModel(std::string model) { model_ = std::move(model); }
    // One identifier per installation, never one of the machine: a random UUID
    // made the first time it is asked for and kept in the data folder
    // ("install-id"), so it changes only with a new data folder. When the file
    // cannot be written, the identifier holds for this run only. It is personal
    // data: nothing writes it to a log.
    static const std::string& uniqueIdentifier();
    static void SetUniqueIdentifier(std::string id) { uniqueIdentifier_ = std::move(id); }
    // The next ask reads the data folder again.
    static void ForgetUniqueIdentifier() { uniqueIdentifier_.clear(); }
    static constexpr const char* kInstallIdFile = "install-id";
    // The Android platform level (Build.VERSION.SDK_INT) the device reports;
    // the desktop stands in for a phone of a recent level.
    static int platformLevel() { return platformLevel_; }
    static void SetPlatformLevel(int level) { platformLevel_ = level; }
    static GraphicsDeviceType graphicsDeviceType() { return graphicsDeviceType_; }
    static void SetGraphicsDeviceType(GraphicsDeviceType type) { graphicsDeviceType_ = type; }
    // Restores the desktop defaults and forgets the identifier.
    static void Reset();

    static constexpr const char* kDesktopModel = "Desktop PC";
    static constexpr int kDesktopPlatformLevel = 33;

  private:
    static inline std::string model_ = kDesktopModel;
    static inline std::string uniqueIdentifier_;
    static inline int platformLevel_ = kDesktopPlatformLevel;
    static inline GraphicsDeviceType graphicsDeviceType_ = GraphicsDeviceType::OpenGLCore;
};

}  // namespace Platform
