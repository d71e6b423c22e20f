/*
 * Turns a load path into a clip: the path is checked, the first take and its numbered siblings are
 * decoded from WAV, and the finished clip is cached under its key. Load and Check share ReadTakes,
 * but Load accepts a clip whose further takes were left out, while Check fails it. A clip carries
 * an id that its destructor hands to the back end, and a turn counter that moves on even through a
 * const pointer.
 */
#include "platform/audio/AudioClip.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "platform/assets/ContentReader.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"
#include "platform/storage/File.h"

namespace Platform {

namespace {

// Ids only count up from 1, so a back end can key its copies by id without mistaking a freed
// clip's copy for a later clip's.
std::atomic<std::uint64_t> gNextClipId{1};

// Loaded clips live until the process ends; they are never freed, so that no
// clip outlives the audio back end at exit.
std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Loaded() {
    static auto* clips = new std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>();
    return *clips;
}

// A load path names a file under the content folder, never outside it.
bool IsPlainLoadPath(std::string_view path) {
    if (path.empty())
        return false;
    const std::filesystem::path p{std::string(path)};
    if (p.is_absolute())
        return false;
    // Compared part by part, so a name that merely holds dots, such as "a..b", passes, while
    // "Audio/../x" does not.
    for (const auto& part : p) {
        if (part == ".." || part == ".")
            return false;
    }
    return true;
}

std::string Relative(std::string_view path, std::string_view suffix) {
    return std::string(path) + std::string(suffix) + ".wav";
}

std::optional<WavData> ReadTake(const std::filesystem::path& file, const std::string& name,
                                std::vector<ContentProblem>& problems) {
    if (!File::Exists(file)) {
        ContentReader::Note(problems, {name, "", "missing"});
        return std::nullopt;
    }
    std::string reason;
    const std::optional<std::string> bytes = File::ReadAll(file, &reason);
    if (!bytes) {
        ContentReader::Note(problems, {name, "", reason});
        return std::nullopt;
    }
    std::optional<WavData> wav = WavFile::Decode(*bytes, &reason);
    if (!wav)
        ContentReader::Note(problems, {name, "", reason});
    return wav;
}

// One rate and one channel count serve every list here, which is why ReadTakes refuses a take that
// differs from the first.
struct Takes {
    int frequency = 0;
    int channels = 0;
    std::vector<std::vector<std::int16_t>> samples;
};

// The clip's first take and the further ones beside it; a further take that
// does not read, or differs in rate or channels, is noted and left out.
std::optional<Takes> ReadTakes(std::string_view path, std::vector<ContentProblem>& problems) {
    const std::filesystem::path base = Resources::Root() / std::string(path);
    std::optional<WavData> first = ReadTake(base.string() + ".wav", Relative(path, ""), problems);
    if (!first)
        return std::nullopt;
    Takes takes{first->frequency, first->channels, {}};
    takes.samples.push_back(std::move(first->samples));
    // Numbers start at 2 because the file without a number is the first take. With "x 2.wav" and
    // "x 4.wav" the loop ends at 3 and does not reach 4; a file that exists but is refused only
    // loses its own turn.
    for (int n = 2;; ++n) {
        const std::string suffix = " " + std::to_string(n);
        const std::filesystem::path file = base.string() + suffix + ".wav";
        if (!File::Exists(file))
            break;
        std::optional<WavData> take = ReadTake(file, Relative(path, suffix), problems);
        if (!take)
            continue;
        if (take->frequency != takes.frequency || take->channels != takes.channels) {
            ContentReader::Note(problems, {Relative(path, suffix), "",
                                           "its rate or channels differ from " +
                                               Relative(path, "") + "; left out"});
            continue;
        }
        takes.samples.push_back(std::move(take->samples));
    }
    return takes;
}

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels,
                     std::vector<std::vector<std::int16_t>> takes)
    : name_(std::move(name)),
      frequency_(frequency > 0 ? frequency : 1),
      channels_(channels > 0 ? channels : 1),
      takes_(std::move(takes)),
      id_(gNextClipId++) {
    // NextTake divides by the number of takes, so an empty list gets one empty take of length 0.
    // The rate and channel count are kept at 1 or more for the divisions in length.
    if (takes_.empty())
        takes_.emplace_back();
}

AudioClip::~AudioClip() {
    Audio::backend().ForgetClip(id_);
}

// Samples over channels give frames, and frames over rate give seconds: 88200 samples in 2
// channels at 44100 Hz are 44100 frames, or 1.0 s. A take out of range counts as 0 s.
double AudioClip::length(std::size_t take) const {
    if (take >= takes_.size())
        return 0.0;
    return static_cast<double>(takes_[take].size() / static_cast<std::size_t>(channels_)) /
           frequency_;
}

// Three takes come out as 0, 1, 2, 0. The counter belongs to the clip, so all sources that play it
// share one rotation.
std::size_t AudioClip::NextTake() const {
    const std::size_t take = nextTake_;
    nextTake_ = (nextTake_ + 1) % takes_.size();
    return take;
}

bool AudioClip::Check(std::string_view path, std::vector<ContentProblem>& problems) {
    if (!IsPlainLoadPath(path)) {
        ContentReader::Note(problems,
                            {Relative(path, ""), "", "not a path inside the content folder"});
        return false;
    }
    const std::size_t before = problems.size();
    // ReadTakes also succeeds when a further take was left out, so the count must not have grown
    // either. Problems noted before this call do not count against the clip.
    return ReadTakes(path, problems).has_value() && problems.size() == before;
}

const AudioClip* AudioClip::Load(std::string_view path) {
    // Keyed by the content folder too, so a folder set later reads its own clips.
    const std::string key = Resources::Root().string() + '\n' + std::string(path);
    auto& loaded = Loaded();
    if (const auto it = loaded.find(key); it != loaded.end())
        return it->second.get();
    if (!IsPlainLoadPath(path)) {
        Log::Error("Audio clip \"", path, "\": not a path inside the content folder");
        return nullptr;
    }
    std::vector<ContentProblem> problems;
    std::optional<Takes> takes = ReadTakes(path, problems);
    // A failure is not cached: the next Load of the same path reads the files again.
    if (!takes)
        return nullptr;
    const std::string name = std::filesystem::path(std::string(path)).filename().string();
    auto clip = std::make_unique<AudioClip>(name, takes->frequency, takes->channels,
                                            std::move(takes->samples));
    // Taken before the move empties the owner; the clip stays where it is on the heap, so the
    // pointer holds as the map grows.
    const AudioClip* out = clip.get();
    loaded.emplace(key, std::move(clip));
    return out;
}

}  // namespace Platform
