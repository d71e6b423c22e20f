#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ContentProblem.h"
#include "platform/render/Model.h"

namespace Platform {

/*
 * Composite models by name, read from "Models/<name>" in the content folder
 * through the content reader (the fields are Model's and ModelPart's):
 *
 *     { "parts": [ { "shape": "Capsule", "position": [0, 1.1, 0],
 *                    "rotation": [0, 0, 0], "size": [0.5, 0.7, 0.32],
 *                    "color": [0.95, 0.2, 0.65], "texture": "" }, ... ] }
 *
 * Every field of a part is required but `joint`: `position` and `size` in the
 * model's units, `rotation` in Euler degrees, `color` three or four numbers
 * 0..1, `texture` the name of a made texture or "" for the material's own.
 *
 * A jointed model (a character) also lists its joints, each after its parent:
 *
 *     "joints": [ { "name": "Hips", "parent": "", "position": [0, 0.82, 0] },
 *                 { "name": "Spine", "parent": "Hips", "position": [0, 0.08, 0] } ]
 *
 * A joint's `position` is its pivot in its parent's space ("" for the model's);
 * a part with a `joint` is placed in that joint's space, and moves with it when
 * a PosedModel poses the model. Drawn by one renderer, it stands at rest. A model
 * that does not read (a missing file, a field missing or malformed, a size not
 * above zero, an unknown texture) is reported once, with its file, field and
 * line, and renderers that name it draw nothing.
 */
class ModelLibrary {
  public:
    static constexpr std::string_view kFolder = "Models";

    // The model, or null when it does not read. Loaded once per content
    // folder and kept.
    static std::shared_ptr<const Model> Find(std::string_view name);
    // The model of the content folder read afresh, not kept: null, with its
    // problems noted (and logged), when it does not read.
    static std::shared_ptr<const Model> Read(std::string_view name,
                                             std::vector<ContentProblem>& problems);
    // The problems of every model in a content folder's Models/ ("Models/Desk.json",
    // "parts[1].size", ...); a missing folder is one problem. Empty when all read.
    static std::vector<ContentProblem> Check(const std::filesystem::path& contentFolder);
    static void Clear();
};

}  // namespace Platform
