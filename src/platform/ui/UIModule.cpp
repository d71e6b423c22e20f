/*
 * Runs the interface of one world: it steps the animators, lays out the canvases, builds the draw
 * list and answers hit tests. Layout first walks every root canvas, storing frame, clip and a
 * stamp on each rectangle it reaches, then sorts the layers and lets Emit fill the draw items and
 * hit targets from those stored values. Raycast and IsReachable read the result, and hold good
 * only for the frame in which it was made. The registered canvases, controls and animators are
 * plain pointers that are not owned, so each must be removed before it is freed.
 */
#include "platform/ui/UIModule.h"

#include <algorithm>
#include <memory>

#include "platform/app/Screen.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/UIAnimator.h"

namespace Platform {

// The frame's lists start with room for a busy interface.
UIModule::UIModule() {
    constexpr std::size_t kRoom = 256;
    layers_.reserve(kRoom / 8);
    items_.reserve(kRoom * 4);
    hits_.reserve(kRoom);
    groupChildren_.reserve(kRoom / 4);
}

UIModule& UIModule::For(World& world) {
    if (auto* found = world.FindModule<UIModule>())
        return *found;
    // The world takes ownership of the new module, and later calls find it there.
    return static_cast<UIModule&>(world.AdoptModule(std::make_unique<UIModule>()));
}

void UIModule::RemoveCanvas(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

void UIModule::RemoveSelectable(Selectable* s) {
    std::erase(selectables_, s);
}

void UIModule::RemoveAnimator(UIAnimator* a) {
    std::erase(animators_, a);
    // The entry is blanked, not erased, because AnimationUpdate may be part way through this list:
    // erasing would shift the rest down and make the loop miss one.
    std::replace(stepping_.begin(), stepping_.end(), a, static_cast<UIAnimator*>(nullptr));
}

void UIModule::AnimationUpdate() {
    // Over a copy: an animator's step may switch animators on or off.
    stepping_.assign(animators_.begin(), animators_.end());
    const float dt = Time::deltaTime();
    for (std::size_t i = 0; i < stepping_.size(); ++i) {
        // A null entry was removed by an earlier step of this same pass. An animator added during
        // the pass is not in the copy and first advances in the next one.
        if (stepping_[i] != nullptr)
            stepping_[i]->Advance(dt);
    }
    stepping_.clear();
}

void UIModule::Layout() {
    // Raising the stamp first makes every rectangle of the previous layout count as not shown
    // until this walk reaches it again.
    ++stamp_;
    layoutFrame_ = Time::frameCount();
    layers_.clear();
    items_.clear();
    hits_.clear();
    sequence_ = 0;
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    // The layout reads the caches of what shows; those of what is switched off
    // are made too whenever the structure has changed (at load, in practice),
    // so that a panel or button first shown in a run allocates nothing.
    if (cachedStructure_ != UIBehaviour::structureVersion()) {
        // This starts at 0 and the structure version at 1, so the first layout makes this walk
        // too.
        cachedStructure_ = UIBehaviour::structureVersion();
        for (Canvas* canvas : canvases_) {
            if (canvas->isRootCanvas())
                CacheSwitchedOff(*canvas->rectTransform());
        }
    }
    for (Canvas* canvas : canvases_) {
        if (!canvas->isRootCanvas())
            continue;
        RectTransform& root = *canvas->rectTransform();
        canvas->RootFrame(width, height, root.layoutRect_, root.layoutWorld_);
        // A root begins without a clip; LayoutChildren reads this flag and hands it down.
        root.clipped_ = false;
        root.layoutStamp_ = stamp_;
        root.RefreshCache();
        layers_.push_back({canvas->sortingOrder, sequence_++, &root});
        LayoutChildren(root);
    }
    std::sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) {
        // std::sort may reorder equal elements, so the sequence number settles ties: two layers of
        // order 0 keep the order in which the walk met them.
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const Layer& layer : layers_)
        Emit(*layer.root, *layer.root);
}

// Unlike LayoutChildren, this goes into inactive objects as well and passes over only destroyed
// ones and those without a rectangle.
void UIModule::CacheSwitchedOff(RectTransform& parent) {
    parent.RefreshCache();
    for (const RectTransform::Child& child : parent.children_) {
        if (child.rect != nullptr && !child.transform->gameObject()->isDestroyed())
            CacheSwitchedOff(*child.rect);
    }
}

void UIModule::LayoutChildren(RectTransform& parent) {
    // The clip comes from what is stored on the parent, so a canvas with override sorting, whose
    // flag was reset, passes no outer mask to its subtree. Nested masks narrow each other through
    // Intersection.
    bool clipped = parent.clipped_;
    Rect clip = parent.clip_;
    if (parent.mask_ != nullptr && parent.mask_->isActiveAndEnabled()) {
        const Rect own = parent.layoutWorld_.Bounds(parent.layoutRect_);
        clip = clipped ? Intersection(own, clip) : own;
        clipped = true;
    }
    if (parent.layoutGroup_ != nullptr && parent.layoutGroup_->isActiveAndEnabled()) {
        // One scratch list serves every group. Arrange must be done with it before the recursion
        // below, where a nested group clears and refills it.
        groupChildren_.clear();
        for (const RectTransform::Child& child : parent.children_) {
            const GameObject* go = child.transform->gameObject();
            if (child.rect != nullptr && go->activeInHierarchy() && !go->isDestroyed())
                groupChildren_.push_back(child.rect);
        }
        parent.layoutGroup_->Arrange(parent.layoutRect_, groupChildren_);
    }
    for (const RectTransform::Child& child : parent.children_) {
        const GameObject* go = child.transform->gameObject();
        if (child.rect == nullptr || !go->activeInHierarchy() || go->isDestroyed())
            continue;
        RectTransform& rt = *child.rect;
        UIAffine local;
        rt.ComputeFrame(parent.layoutRect_, rt.layoutRect_, local);
        // The child's own map applies first, then the parent's, which takes the child's space
        // straight to window pixels.
        rt.layoutWorld_ = parent.layoutWorld_ * local;
        rt.clipped_ = clipped;
        rt.clip_ = clip;
        rt.RefreshCache();
        if (rt.canvas_ != nullptr) {
            if (!rt.canvas_->enabled())
                continue;  // hidden with its whole subtree
            if (rt.canvas_->overrideSorting) {
                // A layer of its own: its parents' masks do not clip it.
                rt.clipped_ = false;
                layers_.push_back({rt.canvas_->sortingOrder, sequence_++, &rt});
            }
        }
        // Only rectangles that get this far carry the new stamp. Those skipped above keep an old
        // one, which Emit and IsShown take as absent.
        rt.layoutStamp_ = stamp_;
        LayoutChildren(rt);
    }
}

void UIModule::Emit(RectTransform& node, const RectTransform& layerRoot) {
    // The first test lets a layer's own root through; without it such a canvas would never be
    // drawn.
    if (&node != &layerRoot && node.canvas_ != nullptr && node.canvas_->overrideSorting)
        return;  // drawn as a layer of its own
    // Clearing this pointer below drops only the node's own graphic. The children are still
    // visited, since they may lie outside their parent's rectangle.
    Graphic* g = node.graphic_;
    // Wholly outside its clip (a row scrolled out of view): neither seen nor hit.
    if (g != nullptr && node.clipped_ &&
        !node.clip_.Overlaps(node.layoutWorld_.Bounds(node.layoutRect_)))
        g = nullptr;
    if (g != nullptr && g->isActiveAndEnabled()) {
        // A mask that hides its graphic stops only the drawing: the shine effect and the raycast
        // target still count.
        const bool hidden = node.mask_ != nullptr && node.mask_->isActiveAndEnabled() &&
                            !node.mask_->showMaskGraphic;
        const UIEmitContext context{
            items_,
            lines_,
            *metrics_,
            node.layoutRect_,
            node.layoutWorld_,
            g->tintSource_ != nullptr ? g->tintSource_->StateTint() : Color::white,
            node.clipped_,
            node.clip_};
        if (!hidden)
            g->Emit(context);
        if (node.shine_ != nullptr && node.shine_->isActiveAndEnabled())
            node.shine_->Emit(context);
        if (g->raycastTarget)
            hits_.push_back({g, &node});
    }
    for (const RectTransform::Child& child : node.children_) {
        if (child.rect != nullptr && child.rect->layoutStamp_ == stamp_)
            Emit(*child.rect, layerRoot);
    }
}

bool UIModule::IsShown(const RectTransform& rect) const {
    return rect.layoutStamp_ == stamp_;
}

Graphic* UIModule::Raycast(Vector2 windowPoint) const {
    if (layoutFrame_ != Time::frameCount())
        return nullptr;
    // Later targets are drawn on top, so the search runs from the back and the first match is the
    // topmost.
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        const RectTransform& r = *it->rect;
        if (r.clipped_ && !r.clip_.Contains(windowPoint))
            continue;
        UIAffine inverse;
        // The point is taken into the rectangle's own space, so a rotated rectangle is hit by its
        // true shape and not by its bounds. A rectangle scaled to zero has no inverse and is never
        // hit.
        if (r.layoutWorld_.Inverse(inverse) && r.layoutRect_.Contains(inverse.Apply(windowPoint)))
            return it->graphic;
    }
    return nullptr;
}

bool UIModule::IsReachable(const Selectable& control) {
    if (!control.IsInteractable())
        return false;
    if (layoutFrame_ != Time::frameCount())
        Layout();
    // The layout above must come first, since the stamp and frame read from here on are its
    // results.
    const RectTransform& rect = *control.rectTransform();
    if (!IsShown(rect))
        return false;
    const Graphic* hit = Raycast(rect.layoutWorld_.Apply(rect.layoutRect_.center()));
    // The topmost target may be a child, such as a button's label, so the hit is traced up to its
    // control before comparing.
    return hit != nullptr && ControlOf(hit->gameObject()) == &control;
}

Selectable* UIModule::ControlOf(GameObject* hit) {
    for (Transform* t = hit != nullptr ? hit->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        GameObject* go = t->gameObject();
        auto* control = go->GetComponent<Selectable>();
        // A switched-off control is passed over and the climb goes on. On an object with both, the
        // control is tested first and wins over the event trigger.
        if (control != nullptr && control->isActiveAndEnabled())
            return control;
        auto* trigger = go->GetComponent<EventTrigger>();
        if (trigger != nullptr && trigger->isActiveAndEnabled())
            return nullptr;
    }
    return nullptr;
}

}  // namespace Platform
