#pragma once

#include "platform/render/RenderSettings.h"
#include "track/Environment.h"

namespace Vellicor::Scenes {

// The light, fog and sky of each environment, so that each reads at a glance:
// cool office daylight, the garage's dark sodium orange, the warehouse's warm
// lamps and long fog, the cafeteria's bright warm light; the opening and the
// tutorial are calmer, neutral offices.
Platform::RenderSettings EnvironmentLook(Environment environment);

}  // namespace Vellicor::Scenes
