#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform {

class GameObject;

enum class Space { World, Self };

// Position, rotation and scale of one object relative to its parent, and the
// ordered list of its children. World values are derived on demand.
class Transform {
  public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    // --- Local pose ---------------------------------------------------------
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        NoteMoved();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.normalized();
        NoteMoved();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        NoteMoved();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) {
        localRotation_ = Quaternion::Euler(degrees);
        NoteMoved();
    }

    // --- World pose ---------------------------------------------------------
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // Scale in world space, ignoring the skew that rotated parents would add.
    Vector3 lossyScale() const;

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
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const {
        return Quaternion::Inverse(rotation()) * world;
    }
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;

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

  private:
    friend class GameObject;
    friend class World;
    static constexpr std::uint32_t kNotMoved = UINT32_MAX;

    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    void Detach();
    // Every change of the local pose or of the parent lands here, so that the
    // world can tell its spatial modules which subtrees moved (see World).
    void NoteMoved() {
        if (movedSlot_ == kNotMoved)
            ListAsMoved();
    }
    void ListAsMoved();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    std::uint32_t movedSlot_ = kNotMoved;  // place in the world's moved list
};

}  // namespace Platform
