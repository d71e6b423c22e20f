/*
 * Fills in a chunk record's scene references and lays its segments out as a preview for authoring.
 * PreviewSegments needs the transform and the segment collection, which AssignedToCachedValue
 * takes from the chunk's object and the collection's name. The spawn type decides how picks are
 * drawn from the collection, and a running length places each segment after the one before.
 * SetToSpawnMode removes the segments and lowers the flag that blocks a second preview.
 */
#include "track/Chunk.h"

#include "flow/GameManager.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "track/IndexPick.h"
#include "track/Segment.h"
#include "track/SegmentTemplateData.h"
#include "track/TrackContentLoader.h"

namespace Vellicor {

namespace {

using SegmentList = std::vector<std::shared_ptr<const SegmentTemplateData>>;

// A missing key gives null, which the pick turns into -1, so a gap in the keys shows nothing
// instead of failing. The pointer leads into the collection itself and lasts only as long as it
// does.
const SegmentList* ListOf(const ChunkSegments& segments, int key) {
    const auto found = segments.segmentsDictionary.find(key);
    return found != segments.segmentsDictionary.end() ? &found->second : nullptr;
}

}  // namespace

int Chunk::PickIndex(int previous, bool hasList, std::size_t count) const {
    return PickOtherIndex(previous, hasList, count, "No list has been generated.",
                          "The given list is empty.");
}

void Chunk::AssignedToCachedValue() {
    if (thisChunkObject == nullptr) {
        Platform::Log::Error("Chunk: ", nameOfChunkSegment, " is on no object");
        return;
    }
    thisChunkTransform = thisChunkObject->transform();
    enter = thisChunkTransform->Find("Enter");
    exit = thisChunkTransform->Find("Exit");
    // Without a name the markers are still refreshed, and the collection already held stays.
    if (nameOfChunkSegment.empty())
        return;
    if (auto loaded = TrackContentLoader().GetChunkSegments(nameOfChunkSegment)) {
        chunkSegments = std::move(loaded);
    } else {
        // Logged by the loader; the collection it had stays.
        Platform::Log::Error("Chunk: no segment collection \"", nameOfChunkSegment, "\"");
    }
}

void Chunk::PreviewSegments(const Platform::TemplateRegistry& templates) {
    if (onPreviewMode)
        return;
    if (thisChunkTransform == nullptr || chunkSegments == nullptr) {
        Platform::Log::Error("Chunk: ", nameOfChunkSegment,
                             " has no object or no segments to preview");
        return;
    }
    // Raised before anything is laid out, so even a preview that shows nothing has to be left
    // through SetToSpawnMode before another can start.
    onPreviewMode = true;
    const ChunkSegments& segments = *chunkSegments;
    const int n = static_cast<int>(segments.segmentsDictionary.size());
    float sum = 0;

    // Shows the pick of `list`; false when there is nothing to show or it adds
    // no length, which would keep a length loop going for ever.
    const auto show = [&](const SegmentList* list, int index) {
        // Tested before the list is touched: a missing list arrives here as null together with the
        // index -1.
        if (index < 0)
            return false;
        const SegmentTemplateData& segment = *(*list)[static_cast<std::size_t>(index)];
        const Platform::Template* recipe = templates.Find(segment.name);
        if (recipe == nullptr || segment.segmentLength <= 0)
            return false;
        Platform::GameObject* shown =
            Platform::Instantiate(*recipe, Platform::Vector3::forward * sum,
                                  Platform::Quaternion::identity, thisChunkTransform);
        shown->SetActive(true);
        // Segments of 40, 60 and 50 go to 0, 40 and 100 along forward and leave the sum at 150.
        sum += segment.segmentLength;
        return true;
    };

    switch (spawnType) {
        case SpawnType::Sequence:
            for (int key = 0; key < n; ++key) {
                Platform::Log::Info("i : ", key);
                const SegmentList* list = ListOf(segments, key);
                // The result is ignored: a key with nothing to show adds no length, so the next
                // key's segment closes the gap.
                show(list, GetRandomIndexFromList(-1, list));
            }
            break;
        case SpawnType::Length: {
            const SegmentList* list = ListOf(segments, 0);
            int previous = -1;
            // The last segment may overshoot: with demoLength 300 and segments of 120, three are
            // placed and the sum ends at 360.
            while (sum < demoLength) {
                previous = GetRandomIndexFromList(previous, list);
                if (!show(list, previous))
                    break;
            }
            break;
        }
        case SpawnType::LenghtSequence: {
            // The loop below lays a segment before it tests the length, and it takes a remainder
            // by n, so neither may be zero on entry.
            if (demoLength <= 0 || n == 0)
                break;
            int key = 0;
            int previous = -1;  // carried from key to key
            do {
                const SegmentList* list = ListOf(segments, key);
                previous = GetRandomIndexFromList(previous, list);
                if (!show(list, previous))
                    break;
                // With three keys the order is 0, 1, 2, 0 and so on.
                key = (key + 1) % n;
            } while (sum < demoLength);
            break;
        }
        default:
            break;
    }
}

void Chunk::SetToSpawnMode() {
    if (thisChunkTransform != nullptr) {
        // Segments are found by their component, so the Enter and Exit markers survive.
        for (Segment* segment :
             thisChunkTransform->gameObject()->GetComponentsInChildren<Segment>())
            Platform::DestroyImmediate(segment->gameObject());
    }
    onPreviewMode = false;
}

void Chunk::SetLowestYGround() {
    if (thisChunkTransform == nullptr)
        return;
    // The chunk ground is relative to the chunk's origin, so this has to run after the chunk is
    // placed: -2 on a chunk at height 5 gives 3.
    lowestYGround = lowestChunkGround + thisChunkTransform->position().y;
    if (GameManager::instance != nullptr && GameManager::instance->isDebuging) {
        Platform::Log::Info(thisChunkObject->name(), " lowest ground position ",
                            Platform::ToText(lowestYGround));
    }
}

}  // namespace Vellicor
