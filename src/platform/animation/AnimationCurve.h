#pragma once

#include <vector>

namespace Platform {

// A value over time given by keys, as authored curves are: between two keys
// the value runs straight from one to the other; before the first key and
// after the last it holds that key's value; a curve without keys gives 0.
struct AnimationCurve {
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
    };
    std::vector<Keyframe> keys;  // in order of time

    float Evaluate(float time) const;
};

}  // namespace Platform
