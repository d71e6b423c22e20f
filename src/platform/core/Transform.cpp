/*
 * Implements the writes, cache rebuilds and tree operations of a transform. World-space setters
 * convert their input to the parent's space and store only local values. Pose and parent changes
 * run WillMove, the write, then Moved, in that order: logging the old pose may rebuild the caches,
 * which must be marked stale afterwards. Reads go the other way, with UpdateWorld and
 * UpdateInverse pulling fresh matrices from the ancestors. Sibling order has no effect on the
 * pose, so changing it touches neither feed nor caches.
 */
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

// Divides per axis: a world scale of (6, 6, 6) under a parent scale of (2, 0, 4) gives (3, 0,
// 1.5).
Vector3 DivideScale(Vector3 v, Vector3 s) {
    return Vector3(SafeDivide(v.x, s.x), SafeDivide(v.y, s.y), SafeDivide(v.z, s.z));
}

}  // namespace

void Transform::SetPosition(Vector3 world) {
    WillMove();
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    Moved();
}

void Transform::SetRotation(Quaternion world) {
    WillMove();
    // Takes the parent's turn off the left: with the parent at 90 degrees and a target of 120
    // about the same axis, 30 remain as the local rotation.
    const Quaternion q =
        parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * world : world;
    localRotation_ = q.normalized();
    Moved();
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // Only the rotation is applied, so a step of 1 covers one world unit even on an object scaled
    // by 2.
    if (relativeTo == Space::Self)
        translation = TransformDirection(translation);
    SetPosition(position() + translation);
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes and needs no parent; the
        // world case multiplies on the left of the world rotation.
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
    // Closer than about 0.000001 units there is no usable direction, so the rotation stays as it
    // is.
    if (direction.sqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    // A loop in the tree would keep root() and other walks up the parents from ever ending.
    if (newParent != nullptr && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("Cannot make '", gameObject_->name(), "' a child of its own descendant '",
                   newParent->gameObject()->name(), "'");
        return;
    }
    // Read while the old parent is still linked; after Detach these would give other values.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    WillMove();
    Detach();
    parent_ = newParent;
    if (newParent != nullptr)
        newParent->children_.push_back(this);

    if (worldPositionStays) {
        if (newParent != nullptr) {
            localPosition_ = newParent->InverseTransformPoint(worldPosition);
            localRotation_ =
                (Quaternion::Inverse(newParent->rotation()) * worldRotation).normalized();
            localScale_ = DivideScale(worldScale, newParent->lossyScale());
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation.normalized();
            localScale_ = worldScale;
        }
    }
    // Needed even if the local values stayed the same. It also leaves this transform wholly stale,
    // as a kChildrenStale bit already set on the new parent demands.
    Moved();
    gameObject_->world()->RefreshActiveInHierarchy(gameObject_);
}

void Transform::BecomeRoot() {
    // Logging may read the world matrix through the parent, so the parent must still exist here.
    // Its child list isn't touched, and the local pose becomes the world pose unchanged.
    WillMove();
    parent_ = nullptr;
    Moved();
}

void Transform::LogMove() {
    feed_->Log(*this, localToWorldMatrix());
}

void Transform::MarkSubtreeStale() {
    stale_ |= kAllStale;
    // Reading only this transform leaves the bit set, so a write, a read and another write walk
    // the children just once.
    if (stale_ & kChildrenStale)
        return;
    for (Transform* child : children_) {
        if ((child->stale_ & kAllStale) != kAllStale)
            child->MarkSubtreeStale();
    }
    stale_ |= kChildrenStale;
}

void Transform::UpdateWorld() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_ != nullptr) {
        // This call comes first because it also refreshes the parent's worldRotation_ and
        // worldScale_, which are read directly below.
        const Matrix4x4& parentMatrix = parent_->localToWorldMatrix();
        localToWorld_ = Matrix4x4::MultiplyAffine(parentMatrix, local);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    stale_ &= static_cast<std::uint8_t>(~kWorldStale);
    // This child is no longer wholly stale. If the parent kept the bit, its next write would skip
    // the child and leave an old matrix in use.
    if (parent_ != nullptr)
        parent_->stale_ &= static_cast<std::uint8_t>(~kChildrenStale);
}

// The local steps undone in reverse: translation, rotation, then scale, whose
// rows divide by the scale (0 for a zero scale).
void Transform::UpdateInverse() const {
    const Matrix4x4 turn = Matrix4x4::Rotate(localRotation_);
    const Vector3 inverseScale(SafeDivide(1.0f, localScale_.x), SafeDivide(1.0f, localScale_.y),
                               SafeDivide(1.0f, localScale_.z));
    Matrix4x4 local;
    for (int row = 0; row < 3; ++row) {
        const float s = inverseScale[row];
        // The swapped indices transpose the rotation, which inverts it. Unrotated, with scale 2
        // and position 10 on x, the row becomes 0.5 and -5, so world 14 maps back to local 2.
        local(row, 0) = turn(0, row) * s;
        local(row, 1) = turn(1, row) * s;
        local(row, 2) = turn(2, row) * s;
        local(row, 3) = -(local(row, 0) * localPosition_.x + local(row, 1) * localPosition_.y +
                          local(row, 2) * localPosition_.z);
    }
    local(3, 3) = 1.0f;
    // A world point goes through the parent's inverse first, then through the local one.
    worldToLocal_ = parent_ != nullptr
                        ? Matrix4x4::MultiplyAffine(local, parent_->worldToLocalMatrix())
                        : local;
    stale_ &= static_cast<std::uint8_t>(~kInverseStale);
    if (parent_ != nullptr)
        parent_->stale_ &= static_cast<std::uint8_t>(~kChildrenStale);
}

void Transform::Detach() {
    if (parent_ == nullptr)
        return;
    // Relies on a set parent_ always having this transform in its children_, as erasing end() is
    // undefined. Callers do the logging and marking.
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
    // For "Arm/Hand" the first round looks for "Arm" and leaves "Hand". The first child with the
    // name is taken without backtracking, so a second "Arm" is not tried. An empty path returns
    // this transform.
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
    // Removed before clamping, so the index is the final place: in A, B, C, moving A to 2 gives B,
    // C, A. SetAsLastSibling passes 3 there, which is clamped to 2.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr)
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at the transform itself, so it counts as its own child; a null ancestor gives false.
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == ancestor)
            return true;
    }
    return false;
}

}  // namespace Platform
