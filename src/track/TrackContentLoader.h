#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/assets/ContentReader.h"
#include "track/DynamicObstacleData.h"
#include "track/TrackContent.h"

namespace Vellicor {

/*
 * Reads the track's content from an assets folder and resolves the names that
 * assets use for one another, so that every asset is read once and shared by
 * all that name it. A file with any problem yields no record: its problems
 * are noted (file, field, what is wrong) and logged, and whatever names it
 * goes without. Everything read so far is kept in content().
 */
class TrackContentLoader {
  public:
    // The game's content folder.
    TrackContentLoader();
    explicit TrackContentLoader(std::filesystem::path assetsFolder);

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

    // The parsed document of a load path, or nullopt with the problem noted.
    std::optional<Json> ReadDocument(std::string_view path);
    bool Exists(std::string_view path) const;
    // Names from callers become paths too; anything but a plain name is refused.
    bool AcceptName(const std::string& name, std::string_view folder);
    void Note(Platform::ContentProblem problem);
    // Loads a load path once; true the first time it is asked for.
    bool FirstTry(std::string_view path) { return tried_.emplace(path).second; }

    // The record that `read` makes of a load path's document, or nullptr with
    // the problems noted.
    template <class T, class Read>
    std::shared_ptr<T> ReadRecord(std::string_view path, Read read);
    // A single asset, read the first time it is asked for and kept in `slot`.
    template <class T, class Read>
    std::shared_ptr<const T> LoadOnce(std::string_view path, std::shared_ptr<const T>& slot,
                                      Read read);
    // A named asset of `folder`, read once with `read` and kept in `cache`.
    template <class T, class Cache, class Read>
    typename Cache::mapped_type LoadNamed(const std::string& name, std::string_view folder,
                                          Cache& cache, Read read);

    // A name that another asset uses, resolved through `get`; a missing file
    // is noted at the naming field. A record that cannot do without the asset
    // is refused with it; an entry of a list is only left out.
    enum class Need { Required, ListEntry };
    template <class T, class Get>
    std::invoke_result_t<Get, const std::string&> Resolve(
        Platform::ContentReader& reader, const Json& value, const std::string& field, Need need,
        std::string_view folder, std::string_view what, Get get, std::string* name = nullptr);

    std::shared_ptr<ChunkSet> ReadChunkSet(const Json& json, Platform::ContentReader& reader);
    std::shared_ptr<Chunk> ReadChunk(const Json& json, Platform::ContentReader& reader);
    std::shared_ptr<ChunkSegments> ReadChunkSegments(const Json& json,
                                                     Platform::ContentReader& reader);
    std::shared_ptr<SegmentTemplateData> ReadSegment(const std::string& name, const Json& json,
                                                     Platform::ContentReader& reader);
    std::shared_ptr<Pattern> ReadPattern(const std::string& name, const Json& json,
                                         Platform::ContentReader& reader);
    bool ReadDynamicData(const Json& json, const std::string& field,
                         Platform::ContentReader& reader, DynamicObstacleData& out);
    // An object's optional "dynamicData", which only a moving obstacle may carry.
    void ReadObjectDynamicData(const Json& item, const std::string& at, ObjectType type,
                               Platform::ContentReader& reader, DynamicObstacleData& out);
    template <class Category>
    void ReadPatternCategories(const Json& json, const std::string& field,
                               Platform::ContentReader& reader,
                               std::map<Category, PatternCollection::Patterns>& out);

    std::filesystem::path folder_;
    TrackContent content_;
    // Load paths already read (or refused), so each file is read and reported once.
    std::set<std::string, std::less<>> tried_;
};

}  // namespace Vellicor
