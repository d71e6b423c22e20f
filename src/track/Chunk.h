#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/ContentFields.h"
#include "track/ChunkSegments.h"
#include "track/Environment.h"
#include "track/SpawnType.h"
#include "track/Zone.h"
#include "track/Zones.h"

namespace Platform {
class GameObject;
class TemplateRegistry;
class Transform;
}  // namespace Platform

namespace Vellicor {

class Segment;

// A chunk template. The live mapper reads only chunkSegments and spawnType;
// the scene references point at a chunk's object (ChunkObject) once one is
// made for it: by the preview while authoring, or by the older generators.
class Chunk {
  public:
    std::string nameOfChunkSegment;  // under "Spawn/Chunk Segments/"
    std::shared_ptr<const ChunkSegments> chunkSegments;
    Platform::Transform* enter = nullptr;
    Platform::Transform* exit = nullptr;
    Platform::GameObject* thisChunkObject = nullptr;
    Platform::Transform* thisChunkTransform = nullptr;
    SpawnType spawnType{};
    std::vector<Segment*> segments;  // not used by code
    float lowestYGround = 0;
    float lowestChunkGround = 0;
    float demoLength = 300;  // what a preview fills for Length chunks
    // Qualified: the member named Zone below hides the type inside the class.
    ::Vellicor::Zone thisZone{};  // read only by the older spawner
    Environment environment{};    // read by no code; the chunk set is the key
    Zones Zone{};                 // the older zone
    bool onPreviewMode = false;

    // The loader also keeps the collection's name in nameOfChunkSegment.
    static void Fields(auto& self, auto& visit) {
        visit("nameOfChunkSegment", self.chunkSegments);
        visit("spawnType", self.spawnType);
        visit("thisZone", self.thisZone, Platform::Optional);
        visit("environment", self.environment, Platform::Optional);
        visit("Zone", self.Zone, Platform::Optional);
        visit("lowestChunkGround", self.lowestChunkGround, Platform::Optional);
        visit("demoLength", self.demoLength, Platform::Optional);
    }

    // --- Preview, run by hand while authoring; the game never calls these ------
    // Takes the transform and the children "Enter" and "Exit" of the chunk's
    // own object (`thisChunkObject`, set by the ChunkObject that carries this
    // copy) and loads the named segment collection.
    void AssignedToCachedValue();
    // Lays the chunk's segments out under its transform, one after the other
    // along the world's forward axis, as its spawn type picks them; `templates`
    // resolves the segments' names. Nothing while a preview is shown.
    void PreviewSegments(const Platform::TemplateRegistry& templates);
    // Removes the laid-out segments at once and leaves the preview.
    void SetToSpawnMode();
    void SetLowestYGround();
    // The mapper's pick: 0 from a list of one, otherwise any index but
    // `previous`; -1 for a missing or empty list.
    template <class T>
    int GetRandomIndexFromList(int previous, const std::vector<T>* list) const {
        return PickIndex(previous, list != nullptr, list != nullptr ? list->size() : 0);
    }

  private:
    int PickIndex(int previous, bool hasList, std::size_t count) const;
};

}  // namespace Vellicor
