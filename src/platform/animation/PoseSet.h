#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Quaternion.h"

namespace Platform {

// A joint's turn away from its rest at one point of a clip (0 its start, 1
// its end).
struct PoseKey {
    float phase = 0.0f;
    Quaternion rotation;
};

struct PoseTrack {
    std::string joint;
    std::vector<PoseKey> keys;  // in phase order, at least one
};

// How far the model's root joint stands above its rest at one point of a clip.
struct HeightKey {
    float phase = 0.0f;
    float height = 0.0f;
};

/*
 * The pose side of one clip of an animator graph: keyframed turns of the
 * joints it moves, and the root's height. Joints without a track are left to
 * the layers below (or to their rest, on the first layer). `fade` is how long
 * the clip takes to blend in from what was shown before, in the clip's own
 * seconds. A clip that does not loop holds its end; with a `hold` it plays
 * that stretch of itself over and over once it has ended (a breath in a held
 * stance), so the stretch starts and ends on the same pose.
 */
struct PoseClip {
    std::string clip;  // the graph's clip of that name
    float fade = 0.12f;
    bool hasHold = false;
    float holdFrom = 0.0f, holdTo = 1.0f;
    std::vector<PoseTrack> tracks;
    std::vector<HeightKey> height;  // empty: the root keeps its rest height
};

// The poses of one animator graph's clips, read from
// assets/Animators/Poses/<graph>.json.
struct PoseSet {
    std::string name;
    std::vector<PoseClip> clips;

    const PoseClip* Find(std::string_view clip) const {
        for (const PoseClip& c : clips) {
            if (c.clip == clip)
                return &c;
        }
        return nullptr;
    }
};

}  // namespace Platform
