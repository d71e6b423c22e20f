#include "platform/animation/PoseLibrary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "platform/animation/AnimatorController.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/storage/File.h"
#include "platform/storage/JsonText.h"

namespace Platform {

namespace {

constexpr std::size_t kReadLimit = 1u << 20;
constexpr const char* kClipFields[] = {"clip", "fade", "hold", "height", "joints"};

std::filesystem::path PoseFolder(const std::filesystem::path& content) {
    return content / "Animators" / "Poses";
}

class Reader {
  public:
    explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

    void Read(const Json& document, PoseSet& set) {
        if (!document.is_object())
            return Problem("", "expected an object", document);
        for (const auto& [key, value] : document.items()) {
            if (key != "clips")
                Problem(key, "not a field of a pose set", value);
        }
        const auto clips = document.find("clips");
        if (clips == document.end())
            return Missing("clips");
        if (!clips->is_array())
            return Problem("clips", "expected a list of clips", *clips);
        for (std::size_t i = 0; i < clips->size(); ++i) {
            PoseClip clip;
            ReadClip((*clips)[i], "clips[" + std::to_string(i) + "]", set, clip);
            set.clips.push_back(std::move(clip));
        }
    }

  private:
    void ReadClip(const Json& json, const std::string& at, const PoseSet& set, PoseClip& clip) {
        if (!json.is_object())
            return Problem(at, "expected an object", json);
        for (const auto& [key, value] : json.items()) {
            if (std::find(std::begin(kClipFields), std::end(kClipFields), key) ==
                std::end(kClipFields))
                Problem(at + "." + key, "not a field of a pose clip", value);
        }
        if (const auto name = json.find("clip"); name == json.end()) {
            Missing(at + ".clip");
        } else if (!name->is_string() || name->get_ref<const std::string&>().empty()) {
            Problem(at + ".clip", "expected a clip's name", *name);
        } else if (set.Find(name->get_ref<const std::string&>()) != nullptr) {
            Problem(at + ".clip", "expected a clip no other entry poses", *name);
        } else {
            clip.clip = name->get<std::string>();
        }
        if (const auto fade = json.find("fade"); fade != json.end()) {
            if (fade->is_number() && fade->get<double>() >= 0.0 && std::isfinite(fade->get<double>()))
                clip.fade = fade->get<float>();
            else
                Problem(at + ".fade", "expected seconds, 0 or more", *fade);
        }
        if (const auto hold = json.find("hold"); hold != json.end()) {
            float from = 0, to = 0;
            if (hold->is_array() && hold->size() == 2 && Phase((*hold)[0], from) &&
                Phase((*hold)[1], to) && from < to) {
                clip.hasHold = true;
                clip.holdFrom = from;
                clip.holdTo = to;
            } else {
                Problem(at + ".hold", "expected [from, to], two phases 0 to 1 rising", *hold);
            }
        }
        if (const auto height = json.find("height"); height != json.end()) {
            ReadKeys(*height, at + ".height", 1, [&](float phase, const float* v) {
                clip.height.push_back({phase, v[0]});
            });
        }
        if (const auto joints = json.find("joints"); joints != json.end()) {
            if (!joints->is_object())
                return Problem(at + ".joints", "expected an object of joints' keys", *joints);
            for (const auto& [joint, keys] : joints->items()) {
                PoseTrack track;
                track.joint = joint;
                ReadKeys(keys, at + ".joints." + joint, 3, [&](float phase, const float* v) {
                    track.keys.push_back({phase, Quaternion::Euler(v[0], v[1], v[2])});
                });
                clip.tracks.push_back(std::move(track));
            }
        }
    }

    // Keys of [phase, v...]: `values` numbers after the phase, phases rising.
    template <class Add>
    void ReadKeys(const Json& json, const std::string& at, std::size_t values, Add add) {
        if (!json.is_array() || json.empty())
            return Problem(at, "expected a list of at least one key", json);
        float previous = -1.0f;
        for (std::size_t i = 0; i < json.size(); ++i) {
            const Json& key = json[i];
            const std::string keyAt = at + "[" + std::to_string(i) + "]";
            float numbers[4] = {};
            bool ok = key.is_array() && key.size() == values + 1 && Phase(key[0], numbers[0]);
            for (std::size_t v = 1; ok && v <= values; ++v) {
                ok = key[v].is_number() && std::isfinite(key[v].get<double>());
                if (ok)
                    numbers[v] = key[v].get<float>();
            }
            if (!ok) {
                Problem(keyAt,
                        "expected [phase" + std::string(values == 1 ? ", height]" : ", x, y, z]") +
                            " with a phase from 0 to 1",
                        key);
                continue;
            }
            if (numbers[0] <= previous)
                Problem(keyAt, "expected a phase after the key before", key);
            previous = numbers[0];
            add(numbers[0], numbers + 1);
        }
    }

    static bool Phase(const Json& json, float& out) {
        if (!json.is_number())
            return false;
        const double v = json.get<double>();
        out = static_cast<float>(v);
        return v >= 0.0 && v <= 1.0;
    }

    void Missing(const std::string& field) { problems_.push_back(field + ": missing"); }
    void Problem(const std::string& field, const std::string& expected, const Json& found) {
        problems_.push_back((field.empty() ? "" : field + ": ") + expected + ", found " +
                            JsonText::KindName(found));
    }

    std::vector<std::string>& problems_;
};

std::optional<PoseSet> ReadFile(const std::filesystem::path& file,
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
    PoseSet set;
    const std::size_t before = problems.size();
    Reader(problems).Read(*json, set);
    if (problems.size() != before)
        return std::nullopt;
    return set;
}

std::optional<Json> ReadJson(const std::filesystem::path& file) {
    std::string reason;
    const std::optional<std::string> text = File::ReadAll(file, &reason, kReadLimit);
    return text ? JsonText::Parse(*text) : std::nullopt;
}

// The joints' names of the jointed model of that name, or nothing.
std::optional<std::set<std::string>> JointsOf(const std::filesystem::path& content,
                                              const std::string& name) {
    const std::optional<Json> model = ReadJson(content / "Models" / (name + ".json"));
    if (!model || !model->is_object() || !model->contains("joints") ||
        !(*model)["joints"].is_array())
        return std::nullopt;
    std::set<std::string> names;
    for (const Json& joint : (*model)["joints"]) {
        if (joint.is_object() && joint.contains("name") && joint["name"].is_string())
            names.insert(joint["name"].get<std::string>());
    }
    return names;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

std::map<std::string, std::shared_ptr<const PoseSet>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const PoseSet>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const PoseSet> PoseLibrary::Find(std::string_view graphName) {
    // Keyed by the content folder too, as the graphs are.
    const std::string key = Resources::Root().string() + '\n' + std::string(graphName);
    auto& cache = Cache();
    if (auto found = cache.find(key); found != cache.end())
        return found->second;
    std::shared_ptr<const PoseSet> loaded;
    const std::filesystem::path file =
        PoseFolder(Resources::Root()) / (std::string(graphName) + ".json");
    std::error_code error;
    if (IsPlainName(graphName) && std::filesystem::exists(file, error)) {
        std::vector<std::string> problems;
        if (std::optional<PoseSet> set = ReadFile(file, problems)) {
            set->name = std::string(graphName);
            loaded = std::make_shared<const PoseSet>(std::move(*set));
        } else {
            for (const std::string& problem : problems)
                Log::Error("Poses ", file.string(), ": ", problem);
        }
    }
    cache.emplace(key, loaded);
    return loaded;
}

std::vector<std::string> PoseLibrary::Check(const std::filesystem::path& contentFolder) {
    std::vector<std::string> out;
    std::error_code error;
    const std::filesystem::path folder = PoseFolder(contentFolder);
    if (!std::filesystem::is_directory(folder, error))
        return out;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string prefix = "Animators/Poses/" + file.filename().string() + ": ";
        const std::string name = file.stem().string();
        std::vector<std::string> problems;
        const std::optional<PoseSet> set = ReadFile(file, problems);
        if (set) {
            std::vector<std::string> graphProblems;
            const std::optional<Json> graphJson =
                ReadJson(contentFolder / "Animators" / (name + ".json"));
            const auto graph = graphJson ? AnimatorController::FromJson(*graphJson, name,
                                                                        graphProblems)
                                         : nullptr;
            const auto joints = JointsOf(contentFolder, name);
            for (std::size_t i = 0; i < set->clips.size(); ++i) {
                const PoseClip& clip = set->clips[i];
                const std::string at = "clips[" + std::to_string(i) + "]";
                const bool inGraph =
                    graph != nullptr &&
                    std::any_of(graph->clips.begin(), graph->clips.end(),
                                [&](const AnimationClip& c) { return c.name == clip.clip; });
                if (!inGraph)
                    problems.push_back(at + ".clip: expected a clip of the graph \"" + name +
                                       "\", found \"" + clip.clip + "\"");
                for (const PoseTrack& track : clip.tracks) {
                    if (joints && joints->count(track.joint) == 0)
                        problems.push_back(at + ".joints." + track.joint +
                                           ": expected a joint of the model \"" + name + "\"");
                }
            }
        }
        for (const std::string& problem : problems)
            out.push_back(prefix + problem);
    }
    return out;
}

void PoseLibrary::Clear() {
    Cache().clear();
}

}  // namespace Platform
