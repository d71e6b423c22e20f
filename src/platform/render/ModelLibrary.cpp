#include "platform/render/ModelLibrary.h"

#include <algorithm>
#include <map>
#include <optional>
#include <system_error>

#include "platform/assets/Resources.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/render/ProceduralTextures.h"
#include "platform/storage/File.h"
#include "platform/storage/JsonText.h"

namespace Platform {

namespace {

constexpr std::size_t kReadLimit = 1u << 20;
constexpr const char* kPartFields[] = {"shape",   "position", "rotation", "size",
                                      "color",   "texture",  "joint"};
constexpr const char* kJointFields[] = {"name", "parent", "position"};

class Reader {
  public:
    explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

    void Read(const Json& document, Model& model) {
        if (!document.is_object())
            return Problem("", "expected an object", document);
        for (const auto& [key, value] : document.items()) {
            if (key != "parts" && key != "joints")
                Problem(key, "not a field of a model", value);
        }
        if (const auto joints = document.find("joints"); joints != document.end())
            ReadJoints(*joints, model);
        const auto parts = document.find("parts");
        if (parts == document.end())
            return Missing("parts");
        if (!parts->is_array() || parts->empty())
            return Problem("parts", "expected a list of at least one part", *parts);
        for (std::size_t i = 0; i < parts->size(); ++i) {
            ModelPart part;
            if (ReadPart((*parts)[i], "parts[" + std::to_string(i) + "]", model, part))
                model.parts.push_back(std::move(part));
        }
    }

  private:
    void ReadJoints(const Json& json, Model& model) {
        if (!json.is_array() || json.empty())
            return Problem("joints", "expected a list of at least one joint", json);
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::string at = "joints[" + std::to_string(i) + "]";
            const Json& item = json[i];
            if (!item.is_object()) {
                Problem(at, "expected an object", item);
                continue;
            }
            for (const auto& [key, value] : item.items()) {
                if (std::find(std::begin(kJointFields), std::end(kJointFields), key) ==
                    std::end(kJointFields))
                    Problem(at + "." + key, "not a field of a joint", value);
            }
            ModelJoint joint;
            if (const Json* name = Field(item, at, "name")) {
                if (!name->is_string() || name->get_ref<const std::string&>().empty())
                    Problem(at + ".name", "expected a name", *name);
                else if (model.FindJoint(name->get_ref<const std::string&>()) >= 0)
                    Problem(at + ".name", "expected a name no other joint has", *name);
                else
                    joint.name = name->get<std::string>();
            }
            if (const Json* parent = Field(item, at, "parent")) {
                const int found = parent->is_string() && !parent->get_ref<const std::string&>().empty()
                                      ? model.FindJoint(parent->get_ref<const std::string&>())
                                      : -1;
                if (!parent->is_string() ||
                    (found < 0 && !parent->get_ref<const std::string&>().empty()))
                    Problem(at + ".parent", "expected \"\" or a joint listed before this one",
                            *parent);
                joint.parent = found;
            }
            std::vector<float> numbers;
            if (Numbers(item, at, "position", 3, 3, numbers))
                joint.position = {numbers[0], numbers[1], numbers[2]};
            joint.restPosition =
                joint.parent >= 0
                    ? model.joints[static_cast<std::size_t>(joint.parent)].restPosition +
                          joint.position
                    : joint.position;
            model.joints.push_back(std::move(joint));
        }
    }

    bool ReadPart(const Json& json, const std::string& at, const Model& model, ModelPart& part) {
        if (!json.is_object()) {
            Problem(at, "expected an object", json);
            return false;
        }
        const std::size_t before = problems_.size();
        for (const auto& [key, value] : json.items()) {
            if (std::find(std::begin(kPartFields), std::end(kPartFields), key) ==
                std::end(kPartFields))
                Problem(at + "." + key, "not a field of a part", value);
        }
        if (const Json* shape = Field(json, at, "shape")) {
            const auto value = shape->is_string()
                                   ? ValueOf<PrimitiveShape>(shape->get<std::string>())
                                   : std::nullopt;
            if (value)
                part.shape = *value;
            else
                Problem(at + ".shape", "expected one of Box Cylinder Capsule Sphere Quad", *shape);
        }
        std::vector<float> numbers;
        if (Numbers(json, at, "position", 3, 3, numbers))
            part.position = {numbers[0], numbers[1], numbers[2]};
        if (Numbers(json, at, "rotation", 3, 3, numbers))
            part.rotation = Quaternion::Euler(numbers[0], numbers[1], numbers[2]);
        if (Numbers(json, at, "size", 3, 3, numbers)) {
            if (numbers[0] > 0.0f && numbers[1] > 0.0f && numbers[2] > 0.0f)
                part.size = {numbers[0], numbers[1], numbers[2]};
            else
                Problem(at + ".size", "expected three numbers above zero", json["size"]);
        }
        if (Numbers(json, at, "color", 3, 4, numbers)) {
            if (std::all_of(numbers.begin(), numbers.end(),
                            [](float c) { return c >= 0.0f && c <= 1.0f; }))
                part.color = {numbers[0], numbers[1], numbers[2],
                              numbers.size() == 4 ? numbers[3] : 1.0f};
            else
                Problem(at + ".color", "expected numbers from 0 to 1", json["color"]);
        }
        if (const Json* texture = Field(json, at, "texture")) {
            if (!texture->is_string()) {
                Problem(at + ".texture", "expected a texture name or \"\"", *texture);
            } else {
                part.texture = texture->get<std::string>();
                if (!part.texture.empty() && ProceduralTextures::IdOf(part.texture) < 0)
                    Problem(at + ".texture", "expected the name of a made texture", *texture);
            }
        }
        if (const auto joint = json.find("joint"); joint != json.end()) {
            part.joint = joint->is_string() ? model.FindJoint(joint->get<std::string>()) : -1;
            if (part.joint < 0)
                Problem(at + ".joint", "expected the name of one of the model's joints", *joint);
        }
        // Joints rest unturned, so a part's place in the model is its joint's
        // rest position plus its own.
        part.localPosition = part.position;
        part.localRotation = part.rotation;
        if (part.joint >= 0)
            part.position += model.joints[static_cast<std::size_t>(part.joint)].restPosition;
        return problems_.size() == before;
    }

    const Json* Field(const Json& json, const std::string& at, const char* name) {
        const auto found = json.find(name);
        if (found == json.end()) {
            Missing(at + "." + name);
            return nullptr;
        }
        return &*found;
    }

    bool Numbers(const Json& json, const std::string& at, const char* name, std::size_t least,
                 std::size_t most, std::vector<float>& out) {
        const Json* field = Field(json, at, name);
        if (field == nullptr)
            return false;
        out.clear();
        if (field->is_array() && field->size() >= least && field->size() <= most) {
            for (const Json& n : *field) {
                if (!n.is_number())
                    break;
                out.push_back(n.get<float>());
            }
        }
        if (out.size() == (field->is_array() ? field->size() : 0) && out.size() >= least)
            return true;
        const std::string expected =
            least == most
                ? "expected " + std::to_string(least) + " numbers"
                : "expected " + std::to_string(least) + " to " + std::to_string(most) + " numbers";
        Problem(at + "." + name, expected, *field);
        return false;
    }

    void Missing(const std::string& field) { problems_.push_back(field + ": missing"); }
    void Problem(const std::string& field, const std::string& expected, const Json& found) {
        problems_.push_back((field.empty() ? "" : field + ": ") + expected + ", found " +
                            JsonText::KindName(found));
    }

    std::vector<std::string>& problems_;
};

Bounds BoundsOf(const std::vector<ModelPart>& parts) {
    Bounds out;
    bool first = true;
    for (const ModelPart& part : parts) {
        const Vector3 half = part.size * 0.5f;
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                 (i & 4) ? half.z : -half.z};
            const Vector3 p = part.position + part.rotation * corner;
            if (first)
                out = Bounds(p, Vector3::zero);
            else
                out.Encapsulate(p);
            first = false;
        }
    }
    return out;
}

// Reads one model file; the problems are prefixed with nothing (the caller names the file).
std::optional<Model> ReadFile(const std::filesystem::path& file,
                              std::vector<std::string>& problems) {
    std::string reason;
    const std::optional<std::string> text = File::ReadAll(file, &reason, kReadLimit);
    if (!text) {
        problems.push_back(reason);
        return std::nullopt;
    }
    const std::optional<Json> json = JsonText::Parse(*text);
    if (!json) {
        problems.push_back("expected one JSON document");
        return std::nullopt;
    }
    Model model;
    const std::size_t before = problems.size();
    Reader(problems).Read(*json, model);
    if (problems.size() != before)
        return std::nullopt;
    model.bounds = BoundsOf(model.parts);
    return model;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

std::map<std::string, std::shared_ptr<const Model>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Model>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const Model> ModelLibrary::Find(std::string_view name) {
    auto& cache = Cache();
    if (auto found = cache.find(name); found != cache.end())
        return found->second;
    std::shared_ptr<const Model> loaded;
    if (!IsPlainName(name)) {
        Log::Error("Model \"", name, "\": a model is named by its file name alone");
    } else {
        const std::filesystem::path file =
            Resources::Root() / "Models" / (std::string(name) + ".json");
        std::vector<std::string> problems;
        if (std::optional<Model> model = ReadFile(file, problems)) {
            model->name = std::string(name);
            loaded = std::make_shared<const Model>(std::move(*model));
        } else {
            for (const std::string& problem : problems)
                Log::Error("Model ", file.string(), ": ", problem);
        }
    }
    // A model that does not read is remembered too, so it is reported once.
    cache.emplace(std::string(name), loaded);
    return loaded;
}

std::vector<std::string> ModelLibrary::Check(const std::filesystem::path& contentFolder) {
    std::vector<std::string> out;
    const std::filesystem::path folder = contentFolder / "Models";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return out;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::vector<std::string> problems;
        ReadFile(file, problems);
        for (const std::string& problem : problems)
            out.push_back("Models/" + file.filename().string() + ": " + problem);
    }
    return out;
}

void ModelLibrary::Clear() {
    Cache().clear();
}

}  // namespace Platform
