/*
 * Reads composite models from JSON, checks them, and completes them with model-space placements
 * and a box at rest. Find goes through a cache to Read, and both Read and Check end in ReadModel,
 * which parses, then places, then measures. Check covers a whole folder for its problems alone and
 * leaves the cache untouched.
 */
#include "platform/render/ModelLibrary.h"

#include <algorithm>
#include <map>
#include <optional>
#include <system_error>

#include "platform/assets/ContentReader.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/render/ProceduralTextures.h"

namespace Platform {

void ModelPart::Check(const ModelPart& self, ContentCheck& check) {
    // Written as a negated "all above zero" so that NaN, which fails every comparison, is refused
    // too.
    if (!(self.size.x > 0.0f && self.size.y > 0.0f && self.size.z > 0.0f))
        check.Refuse("size", "expected three numbers above zero");
    const float channels[] = {self.color.r, self.color.g, self.color.b, self.color.a};
    if (!std::all_of(std::begin(channels), std::end(channels),
                     [](float c) { return c >= 0.0f && c <= 1.0f; })) {
        check.Refuse("color", "expected numbers from 0 to 1");
    }
    if (!self.texture.empty() && ProceduralTextures::IdOf(self.texture) < 0)
        check.Refuse("texture", "expected the name of a made texture, not " +
                                    ContentReader::Quote(self.texture));
}

void Model::Check(const Model& self, ContentCheck& check) {
    if (self.parts.empty())
        check.Refuse("parts", "expected a list of at least one part");
    // An empty list alone is no problem, since joints are optional and a rigid model has none; it
    // is refused only when check.Has reports the field.
    if (check.Has("joints") && self.joints.empty())
        check.Refuse("joints", "expected a list of at least one joint");
    for (std::size_t i = 0; i < self.joints.size(); ++i) {
        const ModelJoint& joint = self.joints[i];
        const std::string at = ContentReader::Index("joints", i);
        if (joint.name.empty())
            check.Refuse(at + ".name", "expected a name");
        // Names must be unique because FindJoint returns the first match, which would leave a
        // later namesake unreachable.
        for (std::size_t j = 0; j < i; ++j) {
            if (self.joints[j].name == joint.name)
                check.Refuse(at + ".name", "expected a name no other joint has");
        }
        // Only earlier joints are searched, so a joint naming itself or a later one is refused.
        // That rules out cycles and lets Place resolve the chain in one pass.
        bool before = joint.parentName.empty();
        for (std::size_t j = 0; j < i && !before; ++j)
            before = self.joints[j].name == joint.parentName;
        if (!before)
            check.Refuse(at + ".parent", "expected \"\" or a joint listed before this one, not " +
                                             ContentReader::Quote(joint.parentName));
    }
    for (std::size_t i = 0; i < self.parts.size(); ++i) {
        const std::string& joint = self.parts[i].jointName;
        if (!joint.empty() && self.FindJoint(joint) < 0)
            check.Refuse(ContentReader::Index("parts", i) + ".joint",
                         "expected the name of one of the model's joints, not " +
                             ContentReader::Quote(joint));
    }
}

namespace {

// Joints rest unturned, so a part's place in the model is its joint's rest
// position plus its own.
void Place(Model& model) {
    // Parents come first in the list, so a parent's restPosition is final when its child reads it.
    // With hips at height 1 and a spine 0.25 above them, the spine rests at 1.25.
    for (ModelJoint& joint : model.joints) {
        joint.parent = joint.parentName.empty() ? -1 : model.FindJoint(joint.parentName);
        joint.restPosition =
            joint.parent >= 0
                ? model.joints[static_cast<std::size_t>(joint.parent)].restPosition + joint.position
                : joint.position;
    }
    for (ModelPart& part : model.parts) {
        part.joint = part.jointName.empty() ? -1 : model.FindJoint(part.jointName);
        // The authored place must be copied before the joint's offset is added below. A part
        // written at 0.5 on a joint resting at 1.25 keeps localPosition 0.5 and gets position
        // 1.75.
        part.localPosition = part.position;
        part.localRotation = part.rotation;
        if (part.joint >= 0)
            part.position += model.joints[static_cast<std::size_t>(part.joint)].restPosition;
    }
}

// Encloses all eight turned corners of each part, because rotation changes the extents: a 2 x 1 x
// 1 part turned a quarter about z reaches 0.5 in x and 1 in y. An empty list gives a default
// Bounds.
Bounds BoundsOf(const std::vector<ModelPart>& parts) {
    Bounds out;
    bool first = true;
    for (const ModelPart& part : parts) {
        const Vector3 half = part.size * 0.5f;
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                 (i & 4) ? half.z : -half.z};
            const Vector3 p = part.position + part.rotation * corner;
            // The first corner seeds the box, so the model's origin is not included unless a part
            // reaches it.
            if (first)
                out = Bounds(p, Vector3::zero);
            else
                out.Encapsulate(p);
            first = false;
        }
    }
    return out;
}

std::string FileOf(std::string_view name) {
    return std::string(ModelLibrary::kFolder) + "/" + std::string(name) + ".json";
}

// One model file; `file` names it in the problems.
std::shared_ptr<const Model> ReadModel(const std::filesystem::path& path, std::string_view name,
                                       std::vector<ContentProblem>& problems) {
    auto model = std::make_shared<Model>();
    if (!ContentReader::ReadFile(path, FileOf(name), problems, *model))
        return nullptr;
    model->name = std::string(name);
    // Place has to run before BoundsOf, which reads part positions as model-space ones.
    Place(*model);
    model->bounds = BoundsOf(model->parts);
    return model;
}

// Keyed by the content folder too, so a folder set later reads its own models.
std::map<std::string, std::shared_ptr<const Model>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Model>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const Model> ModelLibrary::Read(std::string_view name,
                                                std::vector<ContentProblem>& problems) {
    // The name is tested before it becomes part of a path, so a refused one never reaches the file
    // system.
    if (ContentReader::AssetNameProblem(name)) {
        ContentReader::Note(problems,
                            {FileOf(name), "", "a model is named by its file name alone"});
        return nullptr;
    }
    return ReadModel(Resources::Root() / kFolder / (std::string(name) + ".json"), name, problems);
}

std::shared_ptr<const Model> ModelLibrary::Find(std::string_view name) {
    // The root is asked for on every call, so changing it changes the key and leaves entries of
    // the former folder in place.
    const std::string key = Resources::Root().string() + '\n' + std::string(name);
    auto& cache = Cache();
    if (auto found = cache.find(key); found != cache.end())
        return found->second;
    std::vector<ContentProblem> problems;
    std::shared_ptr<const Model> loaded = Read(name, problems);
    // A model that does not read is remembered too, so it is reported once.
    cache.emplace(key, loaded);
    return loaded;
}

std::vector<ContentProblem> ModelLibrary::Check(const std::filesystem::path& contentFolder) {
    std::vector<ContentProblem> out;
    const std::filesystem::path folder = contentFolder / kFolder;
    std::error_code error;
    // The error_code overload returns false instead of throwing, so a folder that cannot be
    // examined is also reported as missing.
    if (!std::filesystem::is_directory(folder, error)) {
        ContentReader::Note(out, {std::string(kFolder), "", "missing folder"});
        return out;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the problems come out in the same order on
    // each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        ReadModel(file, file.stem().string(), out);
    return out;
}

void ModelLibrary::Clear() {
    // Models already handed out stay alive through their holders' shared pointers; the next Find
    // reads the file again.
    Cache().clear();
}

}  // namespace Platform
