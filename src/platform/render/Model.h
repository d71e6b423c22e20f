#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ContentFields.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/PrimitiveShape.h"

namespace Platform {

// One primitive of a composite model. `position` and `rotation` place it in
// the model's own space as the model stands at rest; a part carried by a
// joint (`jointName`, resolved to `joint` when the model is read) keeps its
// place in that joint's space too (`localPosition`, `localRotation`, as
// written), which is what a posed model draws it by.
struct ModelPart {
    PrimitiveShape shape = PrimitiveShape::Box;
    Vector3 position;
    Quaternion rotation;
    Vector3 size{1.0f, 1.0f, 1.0f};
    Color color = Color::white;  // multiplies the renderer's and the material's colours
    std::string texture;         // empty: the material's texture
    std::string jointName;       // empty: the model itself
    int joint = -1;              // index into the model's joints; -1: the model itself
    Vector3 localPosition;
    Quaternion localRotation;

    static void Fields(auto& self, auto& visit) {
        visit("shape", self.shape);
        visit("position", self.position);
        visit("rotation", self.rotation);
        visit("size", self.size);
        visit("color", self.color);
        visit("texture", self.texture);
        visit("joint", self.jointName, Optional);
    }
    // Sizes above zero, colours from 0 to 1, a texture that is made.
    static void Check(const ModelPart& self, ContentCheck& check);
};

// A pivot of a jointed model (hips, spine, a knee...): where it sits in its
// parent joint's space at rest ("" for the model's), and, once read, in the
// model's. Joints come after their parents, and rest unturned: a clip's
// rotations are turns away from the rest.
struct ModelJoint {
    std::string name;
    std::string parentName;
    Vector3 position;
    int parent = -1;  // -1: the model itself
    Vector3 restPosition;

    static void Fields(auto& self, auto& visit) {
        visit("name", self.name);
        visit("parent", self.parentName);
        visit("position", self.position);
    }
};

// A few primitives that draw as one thing (a runner, a desk, a car), read from
// assets/Models/<name>.json by the ModelLibrary.
struct Model {
    std::string name;
    std::vector<ModelJoint> joints;  // empty for a rigid model
    std::vector<ModelPart> parts;
    Bounds bounds;  // around every part at rest, in the model's own space

    static void Fields(auto& self, auto& visit) {
        visit("joints", self.joints, Optional);
        visit("parts", self.parts);
    }
    // At least one part; joints named once each, after their parents; parts
    // on joints the model has.
    static void Check(const Model& self, ContentCheck& check);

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
