#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/TransformChangeFeed.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform {

class GameObject;

enum class Space { World, Self };

/*
 * Position, rotation and scale of one object relative to its parent, and the
 * ordered list of its children.
 *
 * World values come from a cached local-to-world matrix (with the world
 * rotation and scale beside it) and a cached inverse, each made on first read
 * from the parent's. Every write of the local pose or the parent marks the
 * caches of the whole subtree stale; a subtree already stale is not walked
 * again, so repeated writes cost little until something reads. Every such
 * write is also logged in the world's change feed (see TransformChangeFeed).
 */
class Transform {
  public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    // --- Local pose ---------------------------------------------------------
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        WillMove();
        localPosition_ = p;
        Moved();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        WillMove();
        localRotation_ = q.normalized();
        Moved();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        WillMove();
        localScale_ = s;
        Moved();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) {
        WillMove();
        localRotation_ = Quaternion::Euler(degrees);
        Moved();
    }

    // --- World pose ---------------------------------------------------------
    Vector3 position() const {
        return parent_ != nullptr ? localToWorldMatrix().GetPosition() : localPosition_;
    }
    void SetPosition(Vector3 world);
    Quaternion rotation() const {
        if (parent_ == nullptr)
            return localRotation_;
        if (stale_ & kWorldStale)
            UpdateWorld();
        return worldRotation_;
    }
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // Scale in world space, ignoring the skew that rotated parents would add.
    Vector3 lossyScale() const {
        if (parent_ == nullptr)
            return localScale_;
        if (stale_ & kWorldStale)
            UpdateWorld();
        return worldScale_;
    }
    const Matrix4x4& localToWorldMatrix() const {
        if (stale_ & kWorldStale)
            UpdateWorld();
        return localToWorld_;
    }
    // The inverse, built from the inverted steps; a zero scale on an axis maps
    // that axis to 0 rather than to infinity.
    const Matrix4x4& worldToLocalMatrix() const {
        if (stale_ & kInverseStale)
            UpdateInverse();
        return worldToLocal_;
    }

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    // --- Moving ---------------------------------------------------------------
    // Self moves along the object's own axes (rotation only, not scale).
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Translate(float x, float y, float z, Space relativeTo = Space::Self) {
        Translate(Vector3(x, y, z), relativeTo);
    }
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);

    // --- Space conversions -----------------------------------------------------
    Vector3 TransformPoint(Vector3 local) const {
        return localToWorldMatrix().MultiplyPoint3x4(local);
    }
    Vector3 InverseTransformPoint(Vector3 world) const {
        return worldToLocalMatrix().MultiplyPoint3x4(world);
    }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const {
        return Quaternion::Inverse(rotation()) * world;
    }
    Vector3 TransformVector(Vector3 local) const {
        return localToWorldMatrix().MultiplyVector(local);
    }
    Vector3 InverseTransformVector(Vector3 world) const {
        return worldToLocalMatrix().MultiplyVector(world);
    }

    // --- Hierarchy --------------------------------------------------------------
    Transform* parent() const { return parent_; }
    // Keeps the world pose when `worldPositionStays`, else the local pose.
    // Moving an object under an inactive parent switches it off (and back on).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Room for this many children, so that parenting them later allocates nothing.
    void ReserveChildren(std::size_t count) { children_.reserve(count); }

  private:
    friend class GameObject;
    friend class World;
    friend class TransformChangeFeed;
    static constexpr std::uint8_t kWorldStale = 1;
    static constexpr std::uint8_t kInverseStale = 2;
    static constexpr std::uint8_t kAllStale = kWorldStale | kInverseStale;
    // Every child is wholly stale (so every descendant is): a later write need
    // not walk them again, even once this transform has been read.
    static constexpr std::uint8_t kChildrenStale = 4;

    Transform(GameObject* owner, TransformChangeFeed* feed) : gameObject_(owner), feed_(feed) {}
    void Detach();
    // Every change of the local pose or of the parent is wrapped in these two:
    // the first logs the world pose it leaves, the second marks the caches.
    void WillMove() {
        if (feed_->Wants(changeSeq_))
            LogMove();
    }
    void Moved() {
        if ((stale_ & kAllStale) != kAllStale)
            MarkSubtreeStale();
    }
    void LogMove();
    void MarkSubtreeStale();
    void UpdateWorld() const;
    void UpdateInverse() const;
    // Leaves a parent that is being freed (see World::Sweep).
    void BecomeRoot();

    GameObject* gameObject_;
    TransformChangeFeed* feed_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    std::uint64_t changeSeq_ = 0;  // latest entry in the change feed, 0 for none

    // Caches; stale bits as above. A wholly stale transform has wholly stale
    // descendants, since a read of one reads its ancestors first.
    mutable std::uint8_t stale_ = kAllStale;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_;
    mutable Matrix4x4 localToWorld_;
    mutable Matrix4x4 worldToLocal_;
};

}  // namespace Platform
