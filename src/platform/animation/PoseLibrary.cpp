/*
 * Reads pose files into sets of keyed tracks and keeps them in a cache. A file is first read as
 * plain lists of numbers and checked for shape, then converted to typed keys with rotations as
 * quaternions. The game looks sets up by graph name through the cache, while the content check
 * walks a whole folder without it and also compares clip and joint names with the graph and model
 * files of the same name.
 */
#include "platform/animation/PoseLibrary.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "platform/assets/ContentReader.h"
#include "platform/assets/Resources.h"

namespace Platform {

namespace {

// --- The file as written ------------------------------------------------------------
// Keys are lists of numbers; Check holds them to their shape, Build turns
// them into the set the posed models read.

using Keys = std::vector<std::vector<float>>;

// `values` is the count of numbers after the phase: 1 for heights, 3 for joints. So a height key
// has two numbers and a joint key four.
void CheckKeys(const Keys& keys, const std::string& field, std::size_t values,
               ContentCheck& check) {
    if (keys.empty()) {
        check.Refuse(field, "expected a list of at least one key");
        return;
    }
    // Below the lowest phase allowed, so a first key at phase 0 passes the strict test further
    // down.
    float previous = -1.0f;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::vector<float>& key = keys[i];
        const std::string at = ContentReader::Index(field, i);
        // The size is tested first; an empty key would otherwise be read at index 0.
        if (key.size() != values + 1 || key[0] < 0.0f || key[0] > 1.0f) {
            check.Refuse(at, std::string("expected [phase") +
                                 (values == 1 ? ", height]" : ", x, y, z]") +
                                 " with a phase from 0 to 1");
            // A malformed key leaves `previous` alone, so the next key is compared with the last
            // well-formed one.
            continue;
        }
        // Phases must rise strictly: 0, 0.5, 0.5 has its third key refused, so no two neighbouring
        // keys are zero phase apart.
        if (key[0] <= previous)
            check.Refuse(at, "expected a phase after the key before");
        previous = key[0];
    }
}

struct PoseClipFile {
    std::string clip;
    float fade = 0.12f;
    std::optional<std::vector<float>> hold;
    Keys height;
    KeyedList<std::string, Keys> joints;

    static void Fields(auto& self, auto& visit) {
        visit("clip", self.clip);
        visit("fade", self.fade, Default(0.12f));
        visit("hold", self.hold);
        visit("height", self.height, Optional);
        visit("joints", self.joints, Optional);
    }
    static void Check(const PoseClipFile& self, ContentCheck& check) {
        if (self.clip.empty())
            check.Refuse("clip", "expected a clip's name");
        if (!(self.fade >= 0.0f))
            check.Refuse("fade", "expected seconds, 0 or more");
        // The size test guards the two reads after it. [0.2, 0.8] passes, while [0.5, 0.5] is
        // refused because the range would be empty.
        if (self.hold && !(self.hold->size() == 2 && (*self.hold)[0] >= 0.0f &&
                           (*self.hold)[0] < (*self.hold)[1] && (*self.hold)[1] <= 1.0f))
            check.Refuse("hold", "expected [from, to], two phases 0 to 1 rising");
        // Leaving the height out is fine, but writing an empty list is not. Without this test
        // CheckKeys would refuse every clip that has no height.
        if (check.Has("height"))
            CheckKeys(self.height, "height", 1, check);
        for (const auto& [joint, keys] : self.joints)
            CheckKeys(keys, ContentReader::Join("joints", joint), 3, check);
    }
};

struct PoseSetFile {
    std::vector<PoseClipFile> clips;

    static void Fields(auto& self, auto& visit) { visit("clips", self.clips); }
    static void Check(const PoseSetFile& self, ContentCheck& check) {
        for (std::size_t i = 0; i < self.clips.size(); ++i) {
            // Looks at earlier entries alone, so the complaint lands on the later of two entries
            // for one clip.
            for (std::size_t j = 0; j < i; ++j) {
                if (self.clips[j].clip == self.clips[i].clip)
                    check.Refuse(ContentReader::Index("clips", i) + ".clip",
                                 "expected a clip no other entry poses");
            }
        }
    }
};

// Indexes the keys without testing their sizes, so it must be given a file that has passed its
// checks.
PoseSet Build(const PoseSetFile& file, std::string_view name) {
    PoseSet set;
    set.name = std::string(name);
    for (const PoseClipFile& c : file.clips) {
        PoseClip& clip = set.clips.emplace_back();
        clip.clip = c.clip;
        clip.fade = c.fade;
        if (c.hold) {
            clip.hasHold = true;
            clip.holdFrom = (*c.hold)[0];
            clip.holdTo = (*c.hold)[1];
        }
        for (const std::vector<float>& key : c.height)
            clip.height.push_back({key[0], key[1]});
        for (const auto& [joint, keys] : c.joints) {
            PoseTrack& track = clip.tracks.emplace_back();
            track.joint = joint;
            // The three numbers are Euler angles, turned into a quaternion once at load. A key of
            // [0.5, 0, 90, 0] becomes phase 0.5 with Euler(0, 90, 0).
            for (const std::vector<float>& key : keys)
                track.keys.push_back({key[0], Quaternion::Euler(key[1], key[2], key[3])});
        }
    }
    return set;
}

std::string FileOf(std::string_view name) {
    return std::string(PoseLibrary::kFolder) + "/" + std::string(name) + ".json";
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code gives false where the other would throw, so an unreadable
    // path counts as no file.
    return std::filesystem::is_regular_file(path, error);
}

std::shared_ptr<const PoseSet> ReadSet(const std::filesystem::path& path, std::string_view name,
                                       std::vector<ContentProblem>& problems) {
    PoseSetFile file;
    if (!ContentReader::ReadFile(path, FileOf(name), problems, file))
        return nullptr;
    return std::make_shared<const PoseSet>(Build(file, name));
}

// The names a document lists under `list`, each object's `key` (the clips of a
// graph, the joints of a model); nothing when the file does not read, which
// its own check reports.
std::optional<std::set<std::string>> NamesIn(const std::filesystem::path& path,
                                             const char* list, const char* key) {
    if (!IsFile(path))
        return std::nullopt;
    std::vector<ContentProblem> ignored;
    const std::optional<ContentDocument> document =
        ContentReader::ReadDocument(path, path.filename().string(), ignored);
    // The order matters: the member is read after the document is known to be an object that has
    // it. No result at all differs from an empty set, which means the list was there but named
    // nothing.
    if (!document || !document->json.is_object() || !document->json.contains(list) ||
        !document->json[list].is_array())
        return std::nullopt;
    std::set<std::string> names;
    for (const Json& item : document->json[list]) {
        // Items of another shape are passed over, as this is a lookup of names and not a check of
        // that file.
        if (item.is_object() && item.contains(key) && item[key].is_string())
            names.insert(item[key].get<std::string>());
    }
    return names;
}

std::map<std::string, std::shared_ptr<const PoseSet>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const PoseSet>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const PoseSet> PoseLibrary::Read(std::string_view graphName,
                                                 std::vector<ContentProblem>& problems) {
    if (ContentReader::AssetNameProblem(graphName))
        return nullptr;
    const std::filesystem::path path =
        Resources::Root() / kFolder / (std::string(graphName) + ".json");
    // A graph without a pose file is normal, so this gives null and notes no problem; a file that
    // exists but is malformed does note some.
    if (!IsFile(path))
        return nullptr;
    return ReadSet(path, graphName, problems);
}

std::shared_ptr<const PoseSet> PoseLibrary::Find(std::string_view graphName) {
    // The line break keeps folder and name apart, so that "a" with "bc" and "ab" with "c" do not
    // share a key.
    const std::string key = Resources::Root().string() + '\n' + std::string(graphName);
    auto& cache = Cache();
    // Tests whether there is an entry, not whether its pointer is set: a stored null is an answer
    // too. A pose file added after such a miss is therefore not seen until Clear.
    if (auto found = cache.find(key); found != cache.end())
        return found->second;
    std::vector<ContentProblem> problems;
    std::shared_ptr<const PoseSet> loaded = Read(graphName, problems);
    // A set that does not read is remembered too, so it is reported once.
    cache.emplace(key, loaded);
    return loaded;
}

// Works on the folder it is given, not the current content root, so it can check content that is
// not in use.
std::vector<ContentProblem> PoseLibrary::Check(const std::filesystem::path& contentFolder) {
    std::vector<ContentProblem> out;
    const std::filesystem::path folder = contentFolder / kFolder;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return out;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the same report order on every run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string name = path.stem().string();
        const auto set = ReadSet(path, name, out);
        // ReadSet has already put this file's problems into `out`, and there is no set to compare.
        if (set == nullptr)
            continue;
        const auto clips = NamesIn(contentFolder / "Animators" / (name + ".json"), "clips", "name");
        const auto joints = NamesIn(contentFolder / "Models" / (name + ".json"), "joints", "name");
        for (std::size_t i = 0; i < set->clips.size(); ++i) {
            const PoseClip& clip = set->clips[i];
            const std::string at = ContentReader::Index("clips", i);
            // Poses need their graph, so when its clip names cannot be read every posed clip is
            // reported.
            if (!clips || clips->count(clip.clip) == 0)
                ContentReader::Note(out, {FileOf(name), at + ".clip",
                                          "expected a clip of the graph \"" + name + "\", not " +
                                              ContentReader::Quote(clip.clip)});
            for (const PoseTrack& track : clip.tracks) {
                // Joints are treated more loosely than clips: with no readable list of the model's
                // joints, this comparison is skipped.
                if (joints && joints->count(track.joint) == 0)
                    ContentReader::Note(out, {FileOf(name),
                                              ContentReader::Join(at + ".joints", track.joint),
                                              "expected a joint of the model \"" + name + "\""});
            }
        }
    }
    return out;
}

// Forgets remembered failures as well, so the next Find goes back to the disk. Sets still held
// elsewhere stay alive.
void PoseLibrary::Clear() {
    Cache().clear();
}

}  // namespace Platform
