#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Platform {

// The light and the air of a scene: one directional light, a hemisphere of
// ambient light (sky above, ground below), linear distance fog that fades
// into the horizon colour, and the sky drawn behind everything as a gradient
// from the horizon up.
struct RenderSettings {
    Vector3 lightDirection{0.35f, -0.8f, 0.45f};  // the way the light travels
    Color lightColor{0.85f, 0.85f, 0.82f};
    Color ambientSky{0.55f, 0.60f, 0.68f};
    Color ambientGround{0.30f, 0.28f, 0.26f};
    Color fogColor{0.74f, 0.80f, 0.86f};
    float fogStart = 35.0f;
    float fogEnd = 110.0f;
    Color skyHorizon{0.74f, 0.80f, 0.86f};
    Color skyTop{0.32f, 0.50f, 0.74f};
};

}  // namespace Platform
