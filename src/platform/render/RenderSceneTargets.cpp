// The cameras that draw into textures (a part of RenderScene kept apart from
// the window's frame).
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIModule.h"

namespace Platform {

// Each in the order the cameras were enabled, into the one frame the scene
// keeps, which the window's frame is built into afterwards. A picture that no
// raw image shows this frame is not drawn: the showcase behind a closed panel
// costs nothing.
void RenderScene::RenderTargets() {
    if (interface_ == nullptr)
        return;
    for (const Camera* camera : Camera::allEnabled()) {
        const RenderTexture* target = camera->targetTexture.get();
        if (target == nullptr || camera->gameObject()->world() != &world_ ||
            target->width() <= 0 || target->height() <= 0 || !InterfaceShows(target->name()))
            continue;
        BuildFrame(*camera, target->width(), target->height());
        frame_.interfaceItems = nullptr;
        renderer_->DrawToTexture(frame_, *target);
    }
}

bool RenderScene::InterfaceShows(const std::string& texture) const {
    for (const UIDrawItem& item : interface_->drawItems()) {
        if (item.kind == UIDrawKind::Texture && item.name == texture)
            return true;
    }
    return false;
}

}  // namespace Platform
