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
}

namespace {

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
    if (ContentReader::AssetNameProblem(name)) {
        ContentReader::Note(problems,
                            {FileOf(name), "", "a model is named by its file name alone"});
        return nullptr;
    }
    return ReadModel(Resources::Root() / kFolder / (std::string(name) + ".json"), name, problems);
}

std::shared_ptr<const Model> ModelLibrary::Find(std::string_view name) {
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
    if (!std::filesystem::is_directory(folder, error)) {
        ContentReader::Note(out, {std::string(kFolder), "", "missing folder"});
        return out;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        ReadModel(file, file.stem().string(), out);
    return out;
}

void ModelLibrary::Clear() {
    Cache().clear();
}

}  // namespace Platform
