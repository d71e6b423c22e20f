/*
 * Poses the models of one world in a single pass per frame, from a list of plain pointers. A model
 * that leaves only empties its entry, and the next pass closes such gaps before it poses anything.
 * Each model stores its own index in the list, so leaving needs no search.
 */
#include "platform/animation/PoseScene.h"

#include <memory>

#include "platform/animation/PosedModel.h"
#include "platform/core/World.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderer.h"

namespace Platform {

PoseScene::~PoseScene() {
    for (PosedModel* model : models_) {
        if (model != nullptr)
            model->scene_ = nullptr;
    }
}

PoseScene& PoseScene::Of(World& world) {
    if (auto* scene = world.FindModule<PoseScene>())
        return *scene;
    return static_cast<PoseScene&>(world.AdoptModule(std::make_unique<PoseScene>(world)));
}

void PoseScene::PreRender() {
    const RenderScene* render = world_.FindModule<RenderScene>();
    if (render == nullptr || render->renderer() == nullptr || !render->renderer()->drawsFrames())
        return;
    PoseAll();
}

void PoseScene::PoseAll() {
    if (holes_) {
        std::size_t kept = 0;
        for (PosedModel* model : models_) {
            if (model == nullptr)
                continue;
            // The index moves with the entry: of A, null, C, the model C goes to 1 and must know
            // it for its later Remove.
            model->slot_ = kept;
            models_[kept++] = model;
        }
        models_.resize(kept);
        holes_ = false;
    }
    for (PosedModel* model : models_)
        model->Pose();
}

void PoseScene::Add(PosedModel& model) {
    model.scene_ = this;
    model.slot_ = models_.size();
    models_.push_back(&model);
}

void PoseScene::Remove(PosedModel& model) {
    // Erasing here would shift the later models and make their slot_ wrong.
    models_[model.slot_] = nullptr;
    model.scene_ = nullptr;
    holes_ = true;
}

}  // namespace Platform
