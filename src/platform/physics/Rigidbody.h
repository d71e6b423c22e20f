#pragma once

#include "platform/core/Component.h"

namespace Platform {

// Marks its object as a moving body: trigger contacts are only looked for
// between colliders where one side's object carries an enabled Rigidbody.
// Nothing is simulated; bodies move by their transforms.
class Rigidbody : public Component {
  public:
    bool isKinematic = false;  // kept for the scene data

    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace Platform
