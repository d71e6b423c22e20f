#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/PrimitiveShape.h"

namespace Platform {

// One primitive of a composite model. `position` and `rotation` place it in
// the model's own space as the model stands at rest; a part carried by a
// joint also keeps its place in that joint's space (`localPosition`,
// `localRotation`), which is what a posed model draws it by.
struct ModelPart {
    PrimitiveShape shape = PrimitiveShape::Box;
    Vector3 position;
    Quaternion rotation;
    Vector3 size{1.0f, 1.0f, 1.0f};
    Color color = Color::white;  // multiplies the renderer's and the material's colours
    std::string texture;         // empty: the material's texture
    int joint = -1;              // index into the model's joints; -1: the model itself
    Vector3 localPosition;
    Quaternion localRotation;
};

// A pivot of a jointed model (hips, spine, a knee...): where it sits in its
// parent joint's space at rest, and in the model's. Joints come after their
// parents, and rest unturned: a clip's rotations are turns away from the rest.
struct ModelJoint {
    std::string name;
    int parent = -1;  // -1: the model itself
    Vector3 position;
    Vector3 restPosition;  // in the model's space
};

// A few primitives that draw as one thing (a runner, a desk, a car), read from
// assets/Models/<name>.json by the ModelLibrary.
struct Model {
    std::string name;
    std::vector<ModelJoint> joints;  // empty for a rigid model
    std::vector<ModelPart> parts;
    Bounds bounds;  // around every part at rest, in the model's own space

    // The joint of that name, or -1.
    int FindJoint(std::string_view jointName) const {
        for (std::size_t i = 0; i < joints.size(); ++i) {
            if (joints[i].name == jointName)
                return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace Platform
