/*
 * Works out where a rectangle lies from its anchors, pivot and offsets. The queries go through
 * Resolve, which climbs the parents to a root canvas or the window and combines the frames on the
 * way back, so each call costs a walk up the tree and sees the current field values. RefreshCache
 * stands apart: it keeps pointers to the object's components and children, so they are looked up
 * again only after a change.
 */
#include "platform/ui/RectTransform.h"

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ShineEffect.h"

namespace Platform {

RectTransform::~RectTransform() = default;

// The size shrinks by what the corner moves, and the pivot shifts so the far corner stays. With
// size 100, pivot 0.5 and position 0 the corners are -50 and 50; setting -30 gives size 80 and
// position 10, so -30 and 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Scale(offset, Vector2::one - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Scale(offset, pivot);
}

void RectTransform::Stretch() {
    anchorMin = Vector2::zero;
    anchorMax = Vector2::one;
    anchoredPosition = Vector2::zero;
    sizeDelta = Vector2::zero;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    float parentSize = 0.0f;
    if (const RectTransform* parent = parentRect()) {
        const Rect r = parent->rect();
        parentSize = i == 0 ? r.width : r.height;
    } else {
        parentSize = static_cast<float>(i == 0 ? Screen::width() : Screen::height());
    }
    // Takes off what the anchors already span: in a parent 800 wide with anchors 0 and 1, a size
    // of 300 needs a `sizeDelta` of -500.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform()->parent();
    return parent != nullptr ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::ComputeFrame(const Rect& parent, Rect& rect, UIAffine& toParent) const {
    const Vector2 lo(parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height);
    const Vector2 hi(parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height);
    const Vector2 size = hi - lo + sizeDelta;
    // The pivot's place in the parent's space. With both anchors at the middle of a parent running
    // from -400 to 400, `lo` and `hi` are 0, and a position of 30 puts the pivot at 30.
    const Vector2 at(lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
                     lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y);
    rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    toParent = UIAffine::TRS(at, localRotationZ, {localScale.x, localScale.y});
}

void RectTransform::Resolve(Rect& rect, UIAffine& world) const {
    const auto* canvas = gameObject()->GetComponent<Canvas>();
    // A root canvas gets its frame from the window size alone, so its own anchors and offsets are
    // not read and the climb ends here.
    if (canvas != nullptr && canvas->isRootCanvas()) {
        canvas->RootFrame(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
                          rect, world);
        return;
    }
    // Stands in as the parent when the parent object has no RectTransform or there is no parent.
    Rect parent(0.0f, 0.0f, static_cast<float>(Screen::width()),
                static_cast<float>(Screen::height()));
    UIAffine parentWorld;
    if (const RectTransform* p = parentRect())
        p->Resolve(parent, parentWorld);
    UIAffine local;
    ComputeFrame(parent, rect, local);
    world = parentWorld * local;
}

Rect RectTransform::rect() const {
    Rect r;
    UIAffine w;
    Resolve(r, w);
    return r;
}

UIAffine RectTransform::localToWorld() const {
    Rect r;
    UIAffine w;
    Resolve(r, w);
    return w;
}

Vector2 RectTransform::WorldToLocalPoint(Vector2 world) const {
    UIAffine inverse;
    // A transform with no inverse, such as one with a zero scale, yields zero instead of a point.
    if (!localToWorld().Inverse(inverse))
        return Vector2::zero;
    return inverse.Apply(world);
}

Vector2 RectTransform::WorldToLocalVector(Vector2 world) const {
    UIAffine inverse;
    if (!localToWorld().Inverse(inverse))
        return Vector2::zero;
    return inverse.ApplyVector(world);
}

void RectTransform::RefreshCache() {
    const std::vector<Transform*>& kids = transform()->children();
    // Comparing the pointers in order also catches siblings that only changed places.
    bool same = cacheVersion_ == structureVersion() && kids.size() == children_.size();
    for (std::size_t i = 0; same && i < kids.size(); ++i)
        same = kids[i] == children_[i].transform;
    if (same)
        return;

    // Components are scanned again only when the version moved; a change in the children alone
    // keeps these pointers.
    if (cacheVersion_ != structureVersion()) {
        canvas_ = nullptr;
        graphic_ = nullptr;
        layoutGroup_ = nullptr;
        mask_ = nullptr;
        shine_ = nullptr;
        GameObject* go = gameObject();
        for (std::size_t i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            if (c->isDestroyed())
                continue;
            // The first live component of each kind wins.
            if (auto* v = dynamic_cast<Canvas*>(c); v != nullptr && canvas_ == nullptr)
                canvas_ = v;
            else if (auto* g = dynamic_cast<Graphic*>(c); g != nullptr && graphic_ == nullptr)
                graphic_ = g;
            else if (auto* l = dynamic_cast<LayoutGroup*>(c); l != nullptr && !layoutGroup_)
                layoutGroup_ = l;
            else if (auto* m = dynamic_cast<Mask*>(c); m != nullptr && mask_ == nullptr)
                mask_ = m;
            else if (auto* s = dynamic_cast<ShineEffect*>(c); s != nullptr && shine_ == nullptr)
                shine_ = s;
        }
        cacheVersion_ = structureVersion();
    }
    // Rebuilt in either case, because the child pointers alone do not tell whether a child gained
    // or lost its RectTransform.
    children_.clear();
    for (Transform* t : kids)
        children_.push_back({t, t->gameObject()->GetComponent<RectTransform>()});
}

}  // namespace Platform
