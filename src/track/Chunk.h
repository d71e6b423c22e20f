#pragma once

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
class Transform;
}  // namespace Platform

namespace Vellicor {

class Segment;

// A chunk template. The live mapper reads only chunkSegments and spawnType;
// the scene references are filled by the preview operations and the older
// chunk spawner.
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
};

}  // namespace Vellicor
