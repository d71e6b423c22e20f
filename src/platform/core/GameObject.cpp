/*
 * Implements the parts of a scene object that depend on its world or its place in the hierarchy.
 * Activation, child creation and searches are passed on to the world, while the scene handle is
 * found by walking up the transforms.
 */
#include "platform/core/GameObject.h"

#include "platform/core/World.h"

namespace Platform {

// The world must not be null: its change record is taken here.
GameObject::GameObject(World* world, std::string name, std::uint64_t id)
    : world_(world),
      name_(std::move(name)),
      id_(id),
      transform_(this, &world->transformChanges()) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value)
        return;
    activeSelf_ = value;
    world_->RefreshActiveInHierarchy(this);
}

int GameObject::sceneHandle() const {
    const Transform* root = &transform_;
    while (root->parent() != nullptr)
        root = root->parent();
    // Only the root's field is read, so a child's own value has no effect here.
    return root->gameObject()->sceneHandle_;
}

GameObject* GameObject::CreateChild(std::string name) {
    return world_->CreateGameObject(std::move(name), &transform_);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before any hook runs, because a component's lookups go through this pointer.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && !destroyed_)
        world_->AwakeAndEnable(c);
}

GameObject* GameObject::Find(std::string_view name) {
    return World::Current().Find(name);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return World::Current().FindWithTag(tag);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return World::Current().FindGameObjectsWithTag(tag);
}

}  // namespace Platform
