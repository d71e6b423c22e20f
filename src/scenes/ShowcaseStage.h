#pragma once

#include "platform/core/Component.h"

namespace Platform {
class GameObject;
class World;
}  // namespace Platform

namespace Vellicor::Scenes {

// The layer of the showcase's stage: only the showcase camera draws it, the
// run camera leaves it out.
int ShowcaseLayer();

/*
 * The character showcase's stage, far above the track: a floor with a
 * backdrop, one slot for each catalogue character in catalogue order along
 * x, each holding the character's model on a pedestal and turning it gently
 * to and fro, and the showcase camera in front of them drawing into the
 * texture "Character Showcase". It all sits under the showcase manager's
 * object, which waits switched off until the start-up switches it on.
 */
Platform::GameObject* BuildShowcase(Platform::World& world);

// Sways a showcase slot about its upright, so the model turns to and fro
// around the way it faces, showing its sides; the game never reads it.
class ShowcaseTurn : public Platform::Component {
  public:
    float degrees = 28.0f;
    float period = 7.0f;  // seconds, there and back
    float facing = 180.0f;

    void Update() override;
};

}  // namespace Vellicor::Scenes
