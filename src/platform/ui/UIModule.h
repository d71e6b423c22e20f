#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/WorldModule.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIDrawList.h"

namespace Platform {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Selectable;
class UIAnimator;
class World;

/*
 * The interface of one world: the canvases, the controls and the animators that
 * are switched on, and the frame's layout.
 *
 * Layout (once a frame, before rendering; and again when the event system
 * handles input): every root canvas is sized to the window, then each tree is
 * walked top-down, each layout group placing its children before they are
 * laid out, each mask narrowing the clip of what lies below it. Then the draw
 * list is built: canvases in ascending sorting order (ties in the order they
 * were switched on; a nested canvas with override sorting counts as its own),
 * each tree in sibling order, parents before children. The raycast targets are
 * kept in the same order for hit testing. In a steady frame none of this
 * allocates: the lists keep their capacity.
 */
class UIModule final : public WorldModule {
  public:
    // The module of `world`, added on first use.
    static UIModule& For(World& world);
    UIModule();

    void AnimationUpdate() override;
    void PreRender() override { Layout(); }

    void Layout();
    // The items of the last layout, in drawing order.
    const std::vector<UIDrawItem>& drawItems() const { return items_; }
    // Rises with every layout; a rectangle laid out in the last one carries it.
    std::uint64_t layoutStamp() const { return stamp_; }
    // Laid out by the last layout: active, under a switched-on canvas.
    bool IsShown(const RectTransform& rect) const;
    // The topmost raycast target at a window point in this frame's layout, or
    // null: before the frame's first layout nothing is hit, since what the last
    // frame laid out may have been destroyed at its end.
    Graphic* Raycast(Vector2 windowPoint) const;
    // Shown, interactable and under nothing else in this frame's layout: a
    // pointer at the control's centre would press it (a backdrop over it, or a
    // mask it is scrolled out of, keeps it out of reach). Lays the interface
    // out first when this frame has not been laid out yet.
    bool IsReachable(const Selectable& control);
    // The control that a press on the object goes to: the nearest one up its
    // parents that is switched on (null when an event trigger or nothing comes
    // first).
    static Selectable* ControlOf(GameObject* hit);

    // The font measures text layout uses; null restores the fixed ones.
    void SetTextMetrics(const TextMetrics* metrics) {
        metrics_ = metrics != nullptr ? metrics : &fixedMetrics_;
    }
    const TextMetrics& textMetrics() const { return *metrics_; }

    const std::vector<Selectable*>& selectables() const { return selectables_; }

    void AddCanvas(Canvas* canvas) { canvases_.push_back(canvas); }
    void RemoveCanvas(Canvas* canvas);
    void AddSelectable(Selectable* s) { selectables_.push_back(s); }
    void RemoveSelectable(Selectable* s);
    void AddAnimator(UIAnimator* a) { animators_.push_back(a); }
    void RemoveAnimator(UIAnimator* a);

  private:
    struct Layer {
        int order;
        int sequence;
        RectTransform* root;
    };
    struct Hit {
        Graphic* graphic;
        RectTransform* rect;
    };

    void LayoutChildren(RectTransform& parent);
    void CacheSwitchedOff(RectTransform& parent);
    void Emit(RectTransform& node, const RectTransform& layerRoot);

    std::vector<Canvas*> canvases_;
    std::vector<Selectable*> selectables_;
    std::vector<UIAnimator*> animators_;
    std::vector<UIAnimator*> stepping_;

    std::vector<Layer> layers_;
    std::vector<UIDrawItem> items_;
    std::vector<Hit> hits_;
    std::vector<TextLine> lines_;
    std::vector<RectTransform*> groupChildren_;
    int sequence_ = 0;
    std::uint64_t stamp_ = 0;
    std::uint64_t cachedStructure_ = 0;  // the structure the caches below were made for
    std::int64_t layoutFrame_ = -1;

    FixedTextMetrics fixedMetrics_;
    const TextMetrics* metrics_ = &fixedMetrics_;
};

}  // namespace Platform
