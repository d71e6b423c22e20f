/*
 * Turns an environment into a full set of render settings: light, ambient colours, fog and sky. A
 * switch picks a row of constants, and a small helper copies them into the settings struct, using
 * the fog colour for the horizon too. Environments without a row of their own share the neutral
 * one at the end. Nothing is stored between calls, so each result is a fresh value the caller can
 * keep or blend.
 */
#include "scenes/EnvironmentLook.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;

// The arguments are matched by position, and four of them are plain colours. Swapping two still
// compiles and shows up only as a wrong look.
Platform::RenderSettings Look(Platform::Vector3 light, Color lightColor, Color ambientSky,
                              Color ambientGround, Color fog, float fogStart, float fogEnd,
                              Color skyTop) {
    Platform::RenderSettings s;
    s.lightDirection = light;
    s.lightColor = lightColor;
    s.ambientSky = ambientSky;
    s.ambientGround = ambientGround;
    s.fogColor = fog;
    s.fogStart = fogStart;
    s.fogEnd = fogEnd;
    s.skyHorizon = fog;  // the fog fades into the horizon
    s.skyTop = skyTop;
    return s;
}

}  // namespace

// There is no default case, so a compiler that checks enum switches can point out a new
// environment that has no row yet.
Platform::RenderSettings EnvironmentLook(Environment environment) {
    switch (environment) {
        case Environment::Brimwold:
            return Look({0.3f, -0.85f, 0.4f}, {0.80f, 0.84f, 0.90f}, {0.55f, 0.62f, 0.72f},
                        {0.30f, 0.31f, 0.34f}, {0.78f, 0.83f, 0.88f}, 35.0f, 110.0f,
                        {0.40f, 0.58f, 0.82f});
        case Environment::Garage:
            // The fog starts at 18 and is complete at 80, nearer than in any other row.
            return Look({0.1f, -1.0f, 0.25f}, {0.90f, 0.58f, 0.28f}, {0.34f, 0.29f, 0.24f},
                        {0.12f, 0.11f, 0.10f}, {0.17f, 0.14f, 0.12f}, 18.0f, 80.0f,
                        {0.05f, 0.05f, 0.06f});
        case Environment::Warehouse:
            return Look({-0.2f, -0.9f, 0.3f}, {0.92f, 0.78f, 0.58f}, {0.46f, 0.39f, 0.31f},
                        {0.20f, 0.16f, 0.12f}, {0.42f, 0.35f, 0.27f}, 20.0f, 130.0f,
                        {0.20f, 0.16f, 0.12f});
        case Environment::Cafeteria:
            return Look({0.25f, -0.85f, 0.35f}, {0.95f, 0.88f, 0.76f}, {0.68f, 0.60f, 0.52f},
                        {0.38f, 0.30f, 0.25f}, {0.95f, 0.86f, 0.74f}, 40.0f, 120.0f,
                        {0.86f, 0.68f, 0.50f});
        // These leave the switch and get the neutral look below, as would a value outside the
        // enum.
        case Environment::Unset:
        case Environment::General:
        case Environment::Tutorial:
            break;
    }
    return Look({0.35f, -0.8f, 0.45f}, {0.82f, 0.82f, 0.80f}, {0.58f, 0.60f, 0.64f},
                {0.33f, 0.31f, 0.30f}, {0.80f, 0.82f, 0.85f}, 35.0f, 110.0f, {0.45f, 0.60f, 0.80f});
}

}  // namespace Vellicor::Scenes
