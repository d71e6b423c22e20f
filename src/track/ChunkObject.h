#pragma once

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "track/Chunk.h"

namespace Platform {
class TemplateRegistry;
class Transform;
}  // namespace Platform

namespace Vellicor {

/*
 * A chunk in the scene: the object a chunk is laid out on, with its children
 * "Enter" and "Exit". It carries its own copy of the chunk record, whose
 * scene references point at this object, so that whatever keeps a Chunk* of
 * a placed chunk (the runner's record, the older generators) reaches the
 * object through it; destroying the object ends the copy.
 *
 * The whole-chunk generators keep dormant chunk objects, their segments laid
 * out, as templates, and make working copies of them with Copy: the same
 * record and markers, and a fresh instance of every segment, each by its
 * template's name, in the same place.
 */
class ChunkObject : public Platform::Component {
  public:
    Chunk chunk;

    // A new chunk object for `record` at the world origin, switched on, with
    // Enter and Exit at its origin (or where the record's own markers stand,
    // when it has them).
    static ChunkObject* Create(const Chunk& record);
    // A copy of a laid-out chunk; its segments resolve through `templates`.
    static ChunkObject* Copy(const Chunk& original, const Platform::TemplateRegistry& templates);
    // Puts the chunk's Enter on `point`, turned to `rotation`.
    static void PlaceEnterAt(Chunk& chunk, Platform::Vector3 point, Platform::Quaternion rotation);
    // The distance from Enter to Exit.
    static float Length(const Chunk& chunk);
};

}  // namespace Vellicor
