#include "scenes/KeepInView.h"

#include "platform/core/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/RenderScene.h"

namespace Vellicor::Scenes {

namespace {

// The runner's chest, and a line as thick as its shoulders: a see-through
// boss still shows, dark over the runner, as the threat behind it.
constexpr Platform::Vector3 kChest{0.0f, 1.1f, 0.0f};
constexpr float kRadius = 0.45f;
constexpr float kAlpha = 0.5f;
// Closer than this to the camera a piece would fill the view.
constexpr float kNear = 3.0f;

}  // namespace

void KeepInView::OnEnable() {
    Platform::RenderScene::Sight& sight = Platform::RenderScene::Of(*gameObject()->world()).sight;
    sight.subject = transform();
    sight.offset = kChest;
    sight.radius = kRadius;
    sight.alpha = kAlpha;
    sight.near = kNear;
    // The floor the runner runs on stays solid, however close the camera comes to a ramp.
    sight.solidLayers = 1 << Platform::LayerMask::NameToLayer("Ground");
}

void KeepInView::OnDisable() {
    Platform::RenderScene::Sight& sight = Platform::RenderScene::Of(*gameObject()->world()).sight;
    if (sight.subject == transform())
        sight.subject = nullptr;
}

}  // namespace Vellicor::Scenes
