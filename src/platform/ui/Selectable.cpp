#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIModule.h"

namespace Platform {

Selectable::~Selectable() {
    if (targetGraphic_ != nullptr)
        targetGraphic_->tintSource_ = nullptr;
    // The object is going: nothing may stay selected on it.
    if (EventSystem::current != nullptr && EventSystem::current->selected_ == gameObject())
        EventSystem::current->selected_ = nullptr;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (targetGraphic_ != nullptr)
        targetGraphic_->tintSource_ = nullptr;
    targetGraphic_ = graphic;
    if (graphic != nullptr)
        graphic->tintSource_ = this;
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic_);
}

void Selectable::Awake() {
    UIBehaviour::Awake();
    transform()->ReserveChildren(static_cast<std::size_t>(transform()->childCount()) + 1);
}

void Selectable::OnEnable() {
    module().AddSelectable(this);
}

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    module().RemoveSelectable(this);
    if (EventSystem::current != nullptr)
        EventSystem::current->Forget(this);
}

Color Selectable::StateTint() const {
    if (!interactable)
        return kDisabledColor;
    if (pressed_)
        return kPressedColor;
    if (EventSystem::current != nullptr &&
        EventSystem::current->currentSelectedGameObject() == gameObject())
        return kSelectedColor;
    return hovered_ ? kHighlightedColor : kNormalColor;
}

Selectable* Selectable::OnMove(MoveDirection direction) {
    return FindSelectable(direction);
}

namespace {

Vector2 DirectionVector(MoveDirection d) {
    switch (d) {
        case MoveDirection::Left:
            return Vector2::left;
        case MoveDirection::Right:
            return Vector2::right;
        case MoveDirection::Up:
            return Vector2::up;
        case MoveDirection::Down:
            return Vector2::down;
    }
    return Vector2::zero;
}

// Where a control that its list has scrolled out of view is met from outside
// the list: the point of the list's window nearest to it, when nothing else
// covers the window there (a popup over the list keeps it out of reach).
bool ListEdgePoint(const UIModule& ui, const ScrollRect& list, Vector2 at, Vector2& out) {
    const RectTransform* view = list.view();
    if (view == nullptr || !ui.IsShown(*view))
        return false;
    const Rect window = view->worldRect();
    constexpr float kInside = 1.0f;
    out = {std::clamp(at.x, window.xMin() + kInside, window.xMax() - kInside),
           std::clamp(at.y, window.yMin() + kInside, window.yMax() - kInside)};
    const Graphic* hit = ui.Raycast(out);
    if (hit == nullptr)
        return true;
    // A hit in the list, or behind it (the list's own panel), covers nothing.
    return hit->transform()->IsChildOf(view->transform()) ||
           view->transform()->IsChildOf(hit->transform());
}

}  // namespace

Selectable* Selectable::FindSelectable(MoveDirection direction) const {
    using Mode = Navigation::Mode;
    const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    switch (navigation.mode) {
        case Mode::None:
            return nullptr;
        case Mode::Explicit:
            switch (direction) {
                case MoveDirection::Left:
                    return navigation.selectOnLeft;
                case MoveDirection::Right:
                    return navigation.selectOnRight;
                case MoveDirection::Up:
                    return navigation.selectOnUp;
                case MoveDirection::Down:
                    return navigation.selectOnDown;
            }
            return nullptr;
        case Mode::Horizontal:
            if (!horizontal)
                return nullptr;
            break;
        case Mode::Vertical:
            if (horizontal)
                return nullptr;
            break;
        case Mode::Automatic:
            break;
    }

    UIModule& ui = module();
    const RectTransform* own = rectTransform();
    if (!ui.IsShown(*own))
        return nullptr;  // not drawn: nothing to measure from
    const Vector2 dir = DirectionVector(direction);
    // The point on this control's edge in the direction, in window pixels.
    UIAffine inverse;
    Vector2 localDir = dir;
    if (own->layoutWorld_.Inverse(inverse))
        localDir = inverse.ApplyVector(dir);
    const float longest = std::max(std::fabs(localDir.x), std::fabs(localDir.y));
    if (longest > 0.0f)
        localDir /= longest;
    const Rect& r = own->layoutRect_;
    const Vector2 edge =
        own->layoutWorld_.Apply(r.center() + RectTransform::Scale(r.size(), localDir * 0.5f));

    // From a control of a scroll view's list the arrows walk that list first,
    // its controls counted wherever it has scrolled them (the list then
    // scrolls the new focus into view); past its last one in the direction
    // they leave it for what is in reach.
    const ScrollRect* list = ScrollRect::Holding(*transform());
    Selectable* best = nullptr;
    Selectable* bestInList = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    float bestInListScore = bestScore;
    for (Selectable* candidate : ui.selectables()) {
        if (candidate == this || !candidate->IsInteractable() ||
            candidate->navigation.mode == Mode::None)
            continue;
        const RectTransform* rt = candidate->rectTransform();
        const Vector2 centre = rt->layoutWorld_.Apply(rt->layoutRect_.center());
        Vector2 met = centre;
        const ScrollRect* holding =
            ui.IsShown(*rt) ? ScrollRect::Holding(*candidate->transform()) : nullptr;
        const bool scrollable = holding != nullptr && holding->CanScrollIntoView(*rt);
        const bool inList = scrollable && holding == list;
        if (!ui.IsReachable(*candidate)) {
            // Hidden (a switched-off canvas) or covered; one scrolled out of
            // view is met where its list's window is, in the direction (its
            // own list's at its own place), but weighed at its own distance,
            // so what is in sight comes first.
            if (!scrollable || !ListEdgePoint(ui, *holding, centre, met))
                continue;
            if (inList)
                met = centre;
        }
        const float along = Vector2::Dot(dir, met - edge);
        if (along <= 0.0f)
            continue;
        const float score = along / (centre - edge).sqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
        if (inList && score > bestInListScore) {
            bestInListScore = score;
            bestInList = candidate;
        }
    }
    return bestInList != nullptr ? bestInList : best;
}

Selectable* Selectable::FindNext() const {
    // Reading order: rows from the top of the window down, each from the left;
    // centres less than a row's tolerance apart in height share a row.
    constexpr float kRow = 24.0f;
    UIModule& ui = module();
    const auto key = [](const Selectable& s) {
        const RectTransform* rt = s.rectTransform();
        const Vector2 c = rt->layoutWorld_.Apply(rt->layoutRect_.center());
        return std::pair{-std::round(c.y / kRow), c.x};
    };
    const bool fromHere = ui.IsShown(*rectTransform());
    const auto own = key(*this);
    Selectable* after = nullptr;
    Selectable* first = nullptr;
    for (Selectable* candidate : ui.selectables()) {
        if (candidate == this || candidate->navigation.mode == Navigation::Mode::None ||
            !ui.IsReachable(*candidate))
            continue;
        const auto k = key(*candidate);
        if (first == nullptr || k < key(*first))
            first = candidate;
        if (fromHere && own < k && (after == nullptr || k < key(*after)))
            after = candidate;
    }
    return after != nullptr ? after : first;
}

}  // namespace Platform
