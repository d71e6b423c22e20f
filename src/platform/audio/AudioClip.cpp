#include "platform/audio/AudioClip.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"
#include "platform/storage/File.h"

namespace Platform {

namespace {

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
    for (const auto& part : p) {
        if (part == ".." || part == ".")
            return false;
    }
    return true;
}

std::optional<WavData> ReadTake(const std::filesystem::path& file) {
    std::string reason;
    const std::optional<std::string> bytes = File::ReadAll(file, &reason);
    if (!bytes) {
        Log::Error("Audio clip ", file.string(), ": ", reason);
        return std::nullopt;
    }
    std::optional<WavData> wav = WavFile::Decode(*bytes, &reason);
    if (!wav)
        Log::Error("Audio clip ", file.string(), ": ", reason);
    return wav;
}

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels,
                     std::vector<std::vector<std::int16_t>> takes)
    : name_(std::move(name)),
      frequency_(frequency > 0 ? frequency : 1),
      channels_(channels > 0 ? channels : 1),
      takes_(std::move(takes)),
      id_(gNextClipId++) {
    if (takes_.empty())
        takes_.emplace_back();
}

AudioClip::~AudioClip() {
    Audio::backend().ForgetClip(id_);
}

double AudioClip::length(std::size_t take) const {
    if (take >= takes_.size())
        return 0.0;
    return static_cast<double>(takes_[take].size() / static_cast<std::size_t>(channels_)) /
           frequency_;
}

std::size_t AudioClip::NextTake() const {
    const std::size_t take = nextTake_;
    nextTake_ = (nextTake_ + 1) % takes_.size();
    return take;
}

const AudioClip* AudioClip::Load(std::string_view path) {
    auto& loaded = Loaded();
    if (const auto it = loaded.find(path); it != loaded.end())
        return it->second.get();
    if (!IsPlainLoadPath(path)) {
        Log::Error("Audio clip \"", path, "\": not a path inside the content folder");
        return nullptr;
    }
    const std::filesystem::path base = Resources::Root() / std::string(path);
    std::optional<WavData> first = ReadTake(base.string() + ".wav");
    if (!first)
        return nullptr;

    std::vector<std::vector<std::int16_t>> takes;
    takes.push_back(std::move(first->samples));
    for (int n = 2;; ++n) {
        const std::filesystem::path file = base.string() + " " + std::to_string(n) + ".wav";
        if (!File::Exists(file))
            break;
        std::optional<WavData> take = ReadTake(file);
        if (!take)
            continue;
        if (take->frequency != first->frequency || take->channels != first->channels) {
            Log::Error("Audio clip ", file.string(), ": its rate or channels differ from ",
                       base.string(), ".wav; left out");
            continue;
        }
        takes.push_back(std::move(take->samples));
    }
    const std::string name = base.filename().string();
    auto clip =
        std::make_unique<AudioClip>(name, first->frequency, first->channels, std::move(takes));
    const AudioClip* out = clip.get();
    loaded.emplace(std::string(path), std::move(clip));
    return out;
}

}  // namespace Platform
