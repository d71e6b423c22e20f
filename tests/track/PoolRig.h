#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/LogRecorder.h"
#include "track/PoolDictionary.h"
#include "track/PoolManager.h"
#include "track/PoolResponder.h"
#include "track/Poolable.h"

namespace Testing {

// A pool responder that notes the frame of every reset and every switch-off.
class ResetRecorder : public Platform::Component, public Vellicor::PoolResponder {
  public:
    std::vector<std::int64_t> resets;
    int disables = 0;
    void ResetObject() override { resets.push_back(Platform::Time::frameCount()); }
    void OnDisable() override { ++disables; }
};

// A pool in a fresh world, filled from a dictionary the test writes, with
// templates registered by the test. Stepped frame by frame.
class PoolRig {
  public:
    using ObjectType = Vellicor::ObjectType;
    using ObjectName = Vellicor::ObjectName;

    PoolRig() {
        Platform::GameObject* object = world.CreateGameObject("Pool Manager");
        pool = object->AddComponent<Vellicor::PoolManager>();
        pool->templates = &templates;
        pool->_material = Platform::Material::Shared("_Material");
    }

    // A template whose root carries the pair and, as its responder, a recorder.
    void AddPiece(const std::string& name, ObjectType type, ObjectName objectName) {
        templates.Register({name, false, [type, objectName](Platform::GameObject& root) {
                                auto* poolable = root.AddComponent<Vellicor::Poolable>();
                                poolable->thisObjectType = type;
                                poolable->thisObjectName = objectName;
                                poolable->responder = root.AddComponent<ResetRecorder>();
                            }});
    }
    // Lists the pair in the dictionary (types in the order first listed).
    void List(ObjectType type, ObjectName objectName, const std::string& templateName,
              int quantity) {
        for (auto& entry : dictionary->objectDictionary) {
            if (entry.objectType == type) {
                entry.names.push_back({objectName, {templateName, quantity}});
                return;
            }
        }
        dictionary->objectDictionary.push_back({type, {{objectName, {templateName, quantity}}}});
    }
    // Fills the pool and steps until it is ready; the frames it took.
    int Fill() {
        pool->poolDictionary = dictionary;
        pool->PreparePool();
        int frames = 0;
        while (!pool->isPoolReady && frames < 1000) {
            world.Step();
            ++frames;
        }
        return frames;
    }
    Vellicor::PoolQueue<Vellicor::Poolable>& Idle(ObjectType type, ObjectName name) {
        return pool->pooledDictionary.at(type).at(name);
    }
    // Takes an instance and puts it on the track, as the spawner does.
    Vellicor::Poolable* Place(ObjectType type, ObjectName name, Platform::Transform* parent) {
        Vellicor::Poolable* piece = pool->GetObject(type, name);
        if (piece == nullptr)
            return nullptr;
        piece->transform()->SetParent(parent, false);
        piece->transform()->SetLocalPosition(Platform::Vector3(0.0f, 0.0f, 10.0f));
        piece->gameObject()->SetActive(true);
        return piece;
    }
    // Gives an instance back, as the spawner does.
    void Return(Vellicor::Poolable* piece) {
        piece->ResetObject();
        pool->SendToPool(piece);
    }
    static ResetRecorder* Recorder(Vellicor::Poolable* piece) {
        return dynamic_cast<ResetRecorder*>(piece->responder);
    }

    LogRecorder log;
    Platform::World world;
    Platform::TemplateRegistry templates;
    std::shared_ptr<Vellicor::PoolDictionary> dictionary =
        std::make_shared<Vellicor::PoolDictionary>();
    Vellicor::PoolManager* pool = nullptr;
    Platform::GameObject* track = world.CreateGameObject("Track");
};

}  // namespace Testing
