#pragma once

#include <string>
#include <vector>

#include "platform/assets/ContentFields.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/PrimitiveShape.h"

namespace Platform {

// One primitive of a composite model, posed in the model's own space.
struct ModelPart {
    PrimitiveShape shape = PrimitiveShape::Box;
    Vector3 position;
    Quaternion rotation;
    Vector3 size{1.0f, 1.0f, 1.0f};
    Color color = Color::white;  // multiplies the renderer's and the material's colours
    std::string texture;         // empty: the material's texture

    static void Fields(auto& self, auto& visit) {
        visit("shape", self.shape);
        visit("position", self.position);
        visit("rotation", self.rotation);
        visit("size", self.size);
        visit("color", self.color);
        visit("texture", self.texture);
    }
    // Sizes above zero, colours from 0 to 1, a texture that is made.
    static void Check(const ModelPart& self, ContentCheck& check);
};

// A few primitives that draw as one thing (a runner, a desk, a car), read from
// assets/Models/<name>.json by the ModelLibrary.
struct Model {
    std::string name;
    std::vector<ModelPart> parts;
    Bounds bounds;  // around every part, in the model's own space

    static void Fields(auto& self, auto& visit) { visit("parts", self.parts); }
    static void Check(const Model& self, ContentCheck& check);
};

}  // namespace Platform
