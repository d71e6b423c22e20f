#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ContentReader.h"
#include "track/TrackContent.h"

namespace Vellicor {

/*
 * Reads the track's content from an assets folder. Every record is read
 * through its field list by the content reader; what is left here is what is
 * particular to the track: which folder each kind of asset lives in, the
 * names by which assets refer to one another (resolved so that every asset is
 * read once and shared by all that name it), and what a record gets beyond
 * its file (a segment's name, its Mid, its objects in order; a pattern's bake).
 * A file with any problem yields no record: its problems are noted (file,
 * field, line, what is wrong) and logged, and whatever names it goes without.
 * Everything read so far is kept in content().
 */
class TrackContentLoader {
  public:
    // The game's content folder.
    TrackContentLoader();
    explicit TrackContentLoader(std::filesystem::path assetsFolder);
    // The links refer back to this loader.
    TrackContentLoader(const TrackContentLoader&) = delete;
    TrackContentLoader& operator=(const TrackContentLoader&) = delete;

    // Every chunk set and all they name, the tier weights, the factor list,
    // the pool dictionary (with the segment templates it lists) and the
    // pattern collection.
    TrackContent& LoadAll();

    std::vector<std::shared_ptr<const ChunkSet>> LoadChunkSets();
    std::shared_ptr<const LTEP> LoadLTEP();
    std::shared_ptr<const LevelInterestSequence> LoadLevelInterestSequence();
    std::shared_ptr<const PoolDictionary> LoadPoolDictionary();
    std::shared_ptr<const PatternCollection> LoadPatternCollection();

    // Named assets; nullptr when the file is missing or has problems.
    std::shared_ptr<const Chunk> GetChunk(const std::string& name);
    std::shared_ptr<const ChunkSegments> GetChunkSegments(const std::string& name);
    std::shared_ptr<const SegmentTemplateData> GetSegmentTemplate(const std::string& name);
    std::shared_ptr<Pattern> GetPattern(const std::string& name);

    TrackContent& content() { return content_; }
    const std::vector<Platform::ContentProblem>& problems() const { return content_.problems; }

  private:
    using Json = Platform::Json;

    // Names from callers become paths too; anything but a plain name is refused.
    bool AcceptName(const std::string& name, std::string_view folder);
    // Loads a load path once; true the first time it is asked for.
    bool FirstTry(std::string_view path) { return tried_.emplace(path).second; }

    // The record of a load path, read through its field list and then given
    // what is particular to it by `finish(record, document, reader)`; nullptr
    // with the problems noted.
    template <class T, class Finish>
    std::shared_ptr<T> Read(std::string_view path, Finish finish);
    template <class T>
    std::shared_ptr<T> Read(std::string_view path) {
        return Read<T>(path, [](T&, const Json&, Platform::ContentReader&) {});
    }
    // A single asset, read the first time it is asked for and kept in `slot`.
    template <class T, class Made>
    std::shared_ptr<const T> LoadOnce(std::string_view path, std::shared_ptr<const T>& slot,
                                      Made made);
    // A named asset of `folder`, made once by `make` and kept in `cache`.
    template <class Cache, class Make>
    typename Cache::mapped_type LoadNamed(const std::string& name, std::string_view folder,
                                          Cache& cache, Make make);

    // The dictionary of the file's entries; a segment entry whose template
    // cannot be had is left out.
    std::shared_ptr<PoolDictionary> MakePoolDictionary(const PoolDictionary::File& file,
                                                       Platform::ContentReader& reader);

    std::filesystem::path folder_;
    TrackContent content_;
    // How the track's assets name one another: folder, word and getter per kind.
    Platform::ContentLinks links_;
    // Load paths already read (or refused), so each file is read and reported once.
    std::set<std::string, std::less<>> tried_;
};

}  // namespace Vellicor
