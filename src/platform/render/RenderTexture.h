#pragma once

#include <memory>
#include <string>

namespace Platform {

/*
 * A picture that a camera draws into instead of the window (Camera::
 * targetTexture), for the interface to show (a RawImage naming it). It is a
 * name and a size: the renderer keeps the pixels, made the first time a camera
 * draws into it and grown or shrunk with it. Two textures of one name are one
 * picture to the renderer.
 */
class RenderTexture {
  public:
    RenderTexture(std::string name, int width, int height)
        : name_(std::move(name)), width_(width), height_(height) {}

    static std::shared_ptr<RenderTexture> Create(std::string name, int width, int height) {
        return std::make_shared<RenderTexture>(std::move(name), width, height);
    }

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

  private:
    std::string name_;
    int width_ = 0, height_ = 0;
};

}  // namespace Platform
