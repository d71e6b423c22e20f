#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace Platform {

class World;

// A named scene object: tag, layer, its own active flag, a transform, and its
// components in the order they were added. Made and owned by the world.
class GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Own flag and every ancestor's.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    World* world() const { return world_; }
    std::uint64_t GetInstanceID() const { return id_; }
    // Marked by Destroy; gone at the end of the frame.
    bool isDestroyed() const { return destroyed_; }
    // The loaded scene this object belongs to: its root's (0 for none). A root
    // joins the scene that the world gives new objects when it is made; a child
    // joins its parent's.
    int sceneHandle() const;

    // A new child, active in its own right; dormant while this object is inactive.
    GameObject* CreateChild(std::string name);

    // Awake and OnEnable run inside this call when the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        Attach(std::move(owned));
        return component;
    }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then depth-first; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same into `out`, emptied first: a caller that asks often keeps one
    // list and allocates nothing once it is large enough.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    std::size_t componentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t index) const { return components_[index].get(); }

    // Searches of the current world: active objects only.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  private:
    friend class World;
    friend class Transform;
    friend class Component;

    GameObject(World* world, std::string name, std::uint64_t id);
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool gone_ = false;  // finalized: hooks done, memory goes at the sweep
    int sceneHandle_ = 0;
    std::uint64_t id_;
    std::size_t slot_ = 0;  // place in the world's list of objects
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// --- Template members -------------------------------------------------------

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyed_)
            continue;
        if (auto* t = dynamic_cast<T*>(c.get()))
            return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->destroyed_)
            continue;
        if (auto* t = dynamic_cast<T*>(c.get()))
            out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_)
        return nullptr;
    if (T* own = GetComponent<T>())
        return own;
    for (const Transform* child : transform_.children()) {
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_)
        return;
    for (const auto& c : components_) {
        if (c->destroyed_)
            continue;
        if (auto* t = dynamic_cast<T*>(c.get()))
            out.push_back(t);
    }
    for (const Transform* child : transform_.children()) {
        child->gameObject()->CollectInChildren(out, includeInactive);
    }
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    CollectInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (T* found = t->gameObject()->GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    gameObject_->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace Platform
