#pragma once

#include <vector>

namespace Platform {

// A curve authored as keys of value over time, as scene data holds one.
struct AnimationCurve {
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
    };
    std::vector<Keyframe> keys;
};

}  // namespace Platform
