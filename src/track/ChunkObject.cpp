/*
 * Builds and moves the scene objects that stand for chunk records. Create makes the root, its two
 * markers and the component holding a private copy of the record; Copy goes through Create and
 * then adds the segments. PlaceEnterAt and Length work from the marker positions, so they need a
 * record whose references point at such an object.
 */
#include "track/ChunkObject.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "track/Segment.h"

namespace Vellicor {

namespace {

Platform::Vector3 LocalOf(const Platform::Transform* marker) {
    return marker != nullptr ? marker->localPosition() : Platform::Vector3::zero;
}

}  // namespace

ChunkObject* ChunkObject::Create(const Chunk& record) {
    const std::string& name = record.nameOfChunkSegment;
    Platform::GameObject* root =
        Platform::World::Current().CreateGameObject(name.empty() ? "Chunk" : name);
    Platform::GameObject* enter = root->CreateChild("Enter");
    enter->transform()->SetLocalPosition(LocalOf(record.enter));
    Platform::GameObject* exit = root->CreateChild("Exit");
    exit->transform()->SetLocalPosition(LocalOf(record.exit));

    auto* carrier = root->AddComponent<ChunkObject>();
    // The assignment also copies the source's scene pointers, so each is redirected below;
    // otherwise moving the copy would move the source.
    carrier->chunk = record;
    Chunk& chunk = carrier->chunk;
    chunk.thisChunkObject = root;
    chunk.thisChunkTransform = root->transform();
    chunk.enter = enter->transform();
    chunk.exit = exit->transform();
    chunk.onPreviewMode = false;
    return carrier;
}

ChunkObject* ChunkObject::Copy(const Chunk& original, const Platform::TemplateRegistry& templates) {
    ChunkObject* copy = Create(original);
    if (original.thisChunkTransform == nullptr)
        return copy;
    Platform::Transform* root = copy->chunk.thisChunkTransform;
    const Platform::Transform* from = original.thisChunkTransform;
    for (int i = 0; i < from->childCount(); ++i) {
        const Platform::Transform* child = from->GetChild(i);
        // Create has already made the markers, so only children that carry a Segment are taken
        // over.
        if (child->gameObject()->GetComponent<Segment>() == nullptr)
            continue;
        const Platform::Template* recipe = templates.Find(child->gameObject()->name());
        if (recipe == nullptr)
            continue;  // logged by the registry
        Platform::GameObject* segment = Platform::Instantiate(*recipe, root);
        // Poses are local to the chunk's root, so the layout is the same wherever the original
        // stands.
        segment->transform()->SetLocalPosition(child->localPosition());
        segment->transform()->SetLocalRotation(child->localRotation());
        segment->SetActive(child->gameObject()->activeSelf());
    }
    return copy;
}

void ChunkObject::PlaceEnterAt(Chunk& chunk, Platform::Vector3 point,
                               Platform::Quaternion rotation) {
    Platform::Transform* root = chunk.thisChunkTransform;
    root->SetRotation(rotation);
    // The rotation has to be set first, because turning the root moves Enter. Unrotated, with
    // Enter 5 ahead of the root and the point at z 100, the root goes to 95.
    root->SetPosition(point + (root->position() - chunk.enter->position()));
}

float ChunkObject::Length(const Chunk& chunk) {
    if (chunk.enter == nullptr || chunk.exit == nullptr)
        return 0;
    return Platform::Vector3::Distance(chunk.enter->position(), chunk.exit->position());
}

}  // namespace Vellicor
