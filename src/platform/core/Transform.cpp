#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Platform {

namespace {

float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 DivideScale(Vector3 v, Vector3 s) {
    return Vector3(SafeDivide(v.x, s.x), SafeDivide(v.y, s.y), SafeDivide(v.z, s.z));
}

}  // namespace

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    NoteMoved();
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    const Quaternion q =
        parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * world : world;
    localRotation_ = q.normalized();
    NoteMoved();
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    if (relativeTo == Space::Self)
        translation = TransformDirection(translation);
    SetPosition(position() + translation);
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self)
        axis = TransformDirection(axis);
    SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - position();
    if (direction.sqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_),
                       localScale_);
}

Vector3 Transform::TransformVector(Vector3 local) const {
    const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ != nullptr ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformVector(world) : world;
    return DivideScale(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    if (newParent != nullptr && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("Cannot make '", gameObject_->name(), "' a child of its own descendant '",
                   newParent->gameObject()->name(), "'");
        return;
    }
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    Detach();
    parent_ = newParent;
    if (newParent != nullptr)
        newParent->children_.push_back(this);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        localScale_ =
            parent_ != nullptr ? DivideScale(worldScale, parent_->lossyScale()) : worldScale;
    }
    NoteMoved();
    gameObject_->world()->RefreshActiveInHierarchy(gameObject_);
}

void Transform::ListAsMoved() {
    gameObject_->world()->ListMoved(this);
}

void Transform::Detach() {
    if (parent_ == nullptr)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr)
        t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds: ", index, " of ", childCount(), " under '",
                   gameObject_->name(), "'");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject_->name() == name) {
                next = child;
                break;
            }
        }
        if (next == nullptr)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr)
        return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr)
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == ancestor)
            return true;
    }
    return false;
}

}  // namespace Platform
