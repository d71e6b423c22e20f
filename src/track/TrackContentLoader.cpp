/*
 * Turns the JSON files of an assets folder into shared track records. A load marks its path as
 * tried, lets Read parse, fill and finish the record, and keeps it in content_ only if no problem
 * came up. Names found inside a file lead through links_ back to the Get methods, so loading one
 * asset also loads what it refers to. A failed path stays marked, and later requests get null
 * without another read.
 */
#include "track/TrackContentLoader.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/assets/Resources.h"
#include "platform/core/Format.h"
#include "track/PatternManager.h"
#include "track/Segment.h"

namespace Vellicor {

namespace {

namespace fs = std::filesystem;

// Gives a load path without the file ending, such as "Spawn/Chunks/A" for the name "A"; Read
// appends ".json" itself.
std::string PathOf(std::string_view folder, std::string_view name) {
    return std::string(folder) + "/" + std::string(name);
}

}  // namespace

TrackContentLoader::TrackContentLoader() : TrackContentLoader(Platform::Resources::Root()) {}

// folder_ is declared before links_, so it is already filled when links_ is built from it; the
// parameter has been moved from by then. Swapping the two members in the class would break this.
TrackContentLoader::TrackContentLoader(std::filesystem::path assetsFolder)
    : folder_(std::move(assetsFolder)), links_(folder_) {
    links_.Add<Chunk>(std::string(TrackContent::kChunksFolder), "a chunk",
                      [this](const std::string& name) { return GetChunk(name); });
    links_.Add<ChunkSegments>(std::string(TrackContent::kChunkSegmentsFolder),
                              "a segment collection",
                              [this](const std::string& name) { return GetChunkSegments(name); });
    links_.Add<SegmentTemplateData>(
        std::string(TrackContent::kSegmentsFolder), "a segment template",
        [this](const std::string& name) { return GetSegmentTemplate(name); });
    links_.Add<Pattern>(std::string(TrackContent::kPatternsFolder), "a pattern",
                        [this](const std::string& name) { return GetPattern(name); });
}

TrackContent& TrackContentLoader::LoadAll() {
    // Each step keeps its result and marks its path, so a second LoadAll reads no file again and
    // returns the same content.
    LoadPatternCollection();
    LoadPoolDictionary();
    LoadChunkSets();
    LoadLTEP();
    LoadLevelInterestSequence();
    return content_;
}

// --- Reading -------------------------------------------------------------------

bool TrackContentLoader::AcceptName(const std::string& name, std::string_view folder) {
    // The check comes before the path is marked as tried, so asking again for a refused name notes
    // the problem again.
    std::optional<std::string> problem = Platform::ContentReader::AssetNameProblem(name);
    if (problem)
        Platform::ContentReader::Note(content_.problems, {std::string(folder), "", *problem});
    return !problem;
}

template <class T, class Finish>
std::shared_ptr<T> TrackContentLoader::Read(std::string_view path, Finish finish) {
    const std::string file = TrackContent::FileOf(path);
    const std::optional<Platform::ContentDocument> document =
        Platform::ContentReader::ReadDocument(folder_ / fs::path(file), file, content_.problems);
    if (!document)
        return nullptr;
    Platform::ContentReader reader(file, content_.problems, document->text, &links_);
    auto record = std::make_shared<T>();
    // A record with problems is dropped before finish runs, so finish functions work only on
    // fields that were read without complaint.
    if (!reader.ReadRecord(document->json, "", *record) || !reader.clean())
        return nullptr;
    finish(*record, document->json, reader);
    // finish receives the reader and may note problems through it, hence the second check.
    if (!reader.clean())
        return nullptr;
    return record;
}

template <class T, class Made>
std::shared_ptr<const T> TrackContentLoader::LoadOnce(std::string_view path,
                                                      std::shared_ptr<const T>& slot, Made made) {
    // After a failed read the slot stays null, and later calls return that null without reading
    // again.
    if (FirstTry(path))
        slot = made();
    return slot;
}

template <class Cache, class Make>
typename Cache::mapped_type TrackContentLoader::LoadNamed(const std::string& name,
                                                          std::string_view folder, Cache& cache,
                                                          Make make) {
    // The cache has to be asked first: a loaded asset's path is also marked as tried, so the check
    // below would turn it away.
    if (const auto found = cache.find(name); found != cache.end())
        return found->second;
    if (!AcceptName(name, folder))
        return nullptr;
    const std::string path = PathOf(folder, name);
    // The path is marked before make runs. An asset that names itself through a chain of others
    // therefore gets null at this point instead of recursing without end.
    if (!FirstTry(path))
        return nullptr;  // refused before
    typename Cache::mapped_type record = make(path);
    if (record)
        cache.emplace(name, record);
    return record;
}

// --- Named assets ------------------------------------------------------------

std::shared_ptr<const Chunk> TrackContentLoader::GetChunk(const std::string& name) {
    return LoadNamed(
        name, TrackContent::kChunksFolder, content_.chunks,
        [this](const std::string& path) -> std::shared_ptr<const Chunk> {
            // Keeps the name as text, taken straight from the document. at() throws when the key
            // is absent, so a chunk file that passes the field list must contain it.
            return Read<Chunk>(path, [](Chunk& chunk, const Json& json, Platform::ContentReader&) {
                chunk.nameOfChunkSegment = json.at("nameOfChunkSegment").get<std::string>();
            });
        });
}

std::shared_ptr<const ChunkSegments> TrackContentLoader::GetChunkSegments(const std::string& name) {
    return LoadNamed(name, TrackContent::kChunkSegmentsFolder, content_.chunkSegments,
                     [this](const std::string& path) -> std::shared_ptr<const ChunkSegments> {
                         return Read<ChunkSegments>(path);
                     });
}

std::shared_ptr<const SegmentTemplateData> TrackContentLoader::GetSegmentTemplate(
    const std::string& name) {
    // Follows the same steps as LoadNamed, written out because the templates are kept in a
    // registry with Find and Add instead of a map.
    if (auto found = content_.segmentTemplates.Find(name))
        return found;
    if (!AcceptName(name, TrackContent::kSegmentsFolder))
        return nullptr;
    const std::string path = PathOf(TrackContent::kSegmentsFolder, name);
    if (!FirstTry(path))
        return nullptr;
    std::shared_ptr<const SegmentTemplateData> segment = Read<SegmentTemplateData>(
        path, [&name](SegmentTemplateData& data, const Json& json, Platform::ContentReader&) {
            data.name = name;
            // A file may set its own mid; otherwise it is the point halfway between the ends. With
            // enter at z 0 and exit at z 30, mid lies at z 15.
            if (!json.contains("mid"))
                data.mid = (data.enter + data.exit) * 0.5f;
            // Distances are filled in before the sort that orders by them. Each is a straight line
            // from the entrance to the object's position offset by its parent's: a parent at z 10
            // and an object at z 5 give 15 from an entrance at z 0.
            for (PoolObject& object : data.sortedPoolObjects) {
                object.distanceFromEntrance = Platform::Vector3::Distance(
                    object.parentPosition + object.position, data.enter);
            }
            // Equal distances keep the authored order, so a layout always plans alike.
            std::stable_sort(data.sortedPoolObjects.begin(), data.sortedPoolObjects.end(),
                             &Segment::SortEnlistedObjects);
            // Taken from the sorted list, so it must come after the sort and be computed anew if
            // the objects are ever reordered.
            data.slotOrder = PatternManager::SlotOrder(data.sortedPoolObjects);
        });
    if (segment)
        content_.segmentTemplates.Add(segment);
    return segment;
}

// Unlike the other getters, this one returns a record that can be changed, and a change is seen by
// everyone sharing the pattern.
std::shared_ptr<Pattern> TrackContentLoader::GetPattern(const std::string& name) {
    return LoadNamed(
        name, TrackContent::kPatternsFolder, content_.patterns,
        [this, &name](const std::string& path) {
            return Read<Pattern>(path, [&name](Pattern& pattern, const Json&,
                                               Platform::ContentReader&) {
                pattern.name = name;
                // The layout is authored, its records are baked.
                pattern.Bake();
                // Runs after Bake because it walks the baked records. Each one's poolable is an
                // index into the authored poolables and must lie within that list; the cast would
                // turn a negative value into a huge index.
                for (PatternObject& generated : pattern.generatedPattern) {
                    generated.isDeactive =
                        pattern.poolables[static_cast<std::size_t>(generated.poolable)].isDeactive;
                }
            });
        });
}

// --- Top-level assets ----------------------------------------------------------

std::vector<std::shared_ptr<const ChunkSet>> TrackContentLoader::LoadChunkSets() {
    // The folder's own path serves as the mark for the whole listing, so the folder is scanned
    // once per loader.
    if (FirstTry(TrackContent::kChunkSetsFolder)) {
        const std::string folder(TrackContent::kChunkSetsFolder);
        std::error_code error;
        std::vector<std::string> names;
        // With the error code passed in, a missing folder gives false here instead of an
        // exception, and is noted as a problem below.
        if (fs::is_directory(folder_ / folder, error)) {
            for (const auto& entry : fs::directory_iterator(folder_ / folder, error)) {
                // Only files directly in the folder count; subfolders are not entered. "A.json"
                // adds the name "A".
                if (entry.is_regular_file(error) && entry.path().extension() == ".json") {
                    names.push_back(entry.path().stem().string());
                }
            }
        } else {
            Platform::ContentReader::Note(content_.problems, {folder, "", "missing folder"});
        }
        // Directory iteration has no guaranteed order; sorting keeps the order of sets and
        // problems the same from one machine to the next.
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            const std::string path = PathOf(folder, name);
            // A set that fails to load is skipped, and the rest still load.
            if (std::shared_ptr<const ChunkSet> set = Read<ChunkSet>(path))
                content_.chunkSets.push_back({TrackContent::FileOf(path), set});
        }
    }
    // Built afresh on each call from the kept sets, so the caller gets its own list but shares the
    // sets.
    std::vector<std::shared_ptr<const ChunkSet>> sets;
    for (const auto& loaded : content_.chunkSets)
        sets.push_back(loaded.chunkSet);
    return sets;
}

std::shared_ptr<const LTEP> TrackContentLoader::LoadLTEP() {
    return LoadOnce(TrackContent::kLTEPPath, content_.ltep,
                    [this] { return Read<LTEP>(TrackContent::kLTEPPath); });
}

std::shared_ptr<const LevelInterestSequence> TrackContentLoader::LoadLevelInterestSequence() {
    return LoadOnce(
        TrackContent::kLevelInterestSequencePath, content_.levelInterestSequence,
        [this] { return Read<LevelInterestSequence>(TrackContent::kLevelInterestSequencePath); });
}

std::shared_ptr<const PatternCollection> TrackContentLoader::LoadPatternCollection() {
    return LoadOnce(TrackContent::kPatternCollectionPath, content_.patternCollection, [this] {
        return Read<PatternCollection>(TrackContent::kPatternCollectionPath);
    });
}

std::shared_ptr<const PoolDictionary> TrackContentLoader::LoadPoolDictionary() {
    return LoadOnce(TrackContent::kPoolDictionaryPath, content_.poolDictionary,
                    [this]() -> std::shared_ptr<const PoolDictionary> {
                        // The file record is only a stepping stone: finish builds the real
                        // dictionary from it into this variable, and the file record is then
                        // dropped.
                        std::shared_ptr<PoolDictionary> pool;
                        const bool read = Read<PoolDictionary::File>(
                                              TrackContent::kPoolDictionaryPath,
                                              [&](const PoolDictionary::File& file, const Json&,
                                                  Platform::ContentReader& reader) {
                                                  pool = MakePoolDictionary(file, reader);
                                              }) != nullptr;
                        // pool can be set even though Read failed, when problems arose while it
                        // was being built; such a dictionary is not handed out.
                        return read ? pool : nullptr;
                    });
}

std::shared_ptr<PoolDictionary> TrackContentLoader::MakePoolDictionary(
    const PoolDictionary::File& file, Platform::ContentReader& reader) {
    auto pool = std::make_shared<PoolDictionary>();
    for (const auto& [type, names] : file.objectDictionary) {
        const std::string typeField = "objectDictionary." + Platform::ToText(type);
        PoolDictionary::TypeEntry typeEntry{type, {}};
        for (const auto& [name, entry] : names) {
            // Segment templates come from content (the others are built in
            // code); a pair whose template cannot be had is left out.
            if (type == ObjectType::Segment) {
                // Serves only to test that the template resolves. The entry itself is stored
                // unchanged, and the loaded template stays in content_.segmentTemplates.
                std::shared_ptr<const SegmentTemplateData> segment;
                const std::string field = typeField + "." + Platform::ToText(name) + ".gameObject";
                if (!reader.ResolveName(entry.gameObject, field, true, segment) || !segment)
                    continue;
            }
            typeEntry.names.push_back({name, entry});
        }
        // A type is added even if all its names were left out, so its list can be empty.
        pool->objectDictionary.push_back(std::move(typeEntry));
    }
    return pool;
}

}  // namespace Vellicor
