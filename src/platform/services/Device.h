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
    // One identifier per installation (kept in the data folder by the game's launcher).
    static const std::string& uniqueIdentifier() { return uniqueIdentifier_; }
    static void SetUniqueIdentifier(std::string id) { uniqueIdentifier_ = std::move(id); }
    static GraphicsDeviceType graphicsDeviceType() { return graphicsDeviceType_; }
    static void SetGraphicsDeviceType(GraphicsDeviceType type) { graphicsDeviceType_ = type; }
    // Restores the desktop defaults.
    static void Reset();

    static constexpr const char* kDesktopModel = "Desktop PC";

  private:
    static inline std::string model_ = kDesktopModel;
    static inline std::string uniqueIdentifier_ = "00000000-0000-0000-0000-000000000000";
    static inline GraphicsDeviceType graphicsDeviceType_ = GraphicsDeviceType::OpenGLCore;
};

}  // namespace Platform
