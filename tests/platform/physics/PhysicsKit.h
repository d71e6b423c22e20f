/*
 * Gives the physics tests short ways to build a scene, move it on and watch it. Place and AddBox
 * put together an object with a box, FixedStep advances the world, and a ContactLog on an object
 * writes its trigger events to the test's journal. Each event is noted before the test's own hook
 * runs, so whatever the hook sets off is logged after it.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/Probe.h"

namespace PhysicsKit {

// Writes "object.Enter(other)" and "object.Exit(other)" lines, and can run a
// test's own code inside either hook.
class ContactLog : public Platform::Component {
  public:
    explicit ContactLog(Testing::Journal* j) : journal(j) {}

    // Borrowed from the test and not freed here, so it must outlive the component.
    Testing::Journal* journal;
    std::function<void(Platform::Collider&)> onEnter, onExit;

    void OnTriggerEnter(Platform::Collider& other) override {
        Note("Enter", other);
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit(Platform::Collider& other) override {
        Note("Exit", other);
        if (onExit)
            onExit(other);
    }

  private:
    void Note(const char* what, const Platform::Collider& other) {
        journal->push_back(name() + "." + what + "(" + other.name() + ")");
    }
};

// Exactly one fixed step (and one frame).
inline void FixedStep(Platform::World& world) {
    world.StepTicks(Platform::Time::kFixedStepTicks);
}

inline Platform::GameObject* Place(Platform::World& world, const std::string& name,
                                   Platform::Vector3 position,
                                   Platform::Transform* parent = nullptr) {
    Platform::GameObject* o = world.CreateGameObject(name, parent);
    // This is the world position, even under a parent; set the local one afterwards for an offset
    // from the parent.
    o->transform()->SetPosition(position);
    return o;
}

inline Platform::BoxCollider* AddBox(Platform::GameObject* o, Platform::Vector3 size,
                                     bool trigger = false) {
    auto* box = o->AddComponent<Platform::BoxCollider>();
    // The box is shaped only after it has been added, so tests using this also rely on later edits
    // being picked up.
    box->SetSize(size);
    box->isTrigger = trigger;
    return box;
}

}  // namespace PhysicsKit
