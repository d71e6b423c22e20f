#include "track/TrackContentLoader.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "track/PatternManager.h"
#include "track/Segment.h"

namespace Vellicor {

namespace {

namespace fs = std::filesystem;

std::string PathOf(std::string_view folder, std::string_view name) {
    return std::string(folder) + "/" + std::string(name);
}

// Reads each entry of an optional list of objects whose fields are `known`;
// an entry that is not an object is reported and passed over.
template <class Read>
void ReadBoxes(const Platform::Json& json, const std::string& field,
               std::initializer_list<std::string_view> known, Platform::ContentReader& reader,
               Read read) {
    const Platform::Json* list = reader.Member(json, "", field, false);
    if (list == nullptr || !reader.IsList(*list, field))
        return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string at = Platform::ContentReader::Index(field, i);
        const auto& box = (*list)[i];
        if (!reader.IsObject(box, at))
            continue;
        reader.OnlyKnown(box, at, known);
        read(box, at);
    }
}

}  // namespace

TrackContentLoader::TrackContentLoader() : folder_(Platform::Resources::Root()) {}

TrackContentLoader::TrackContentLoader(std::filesystem::path assetsFolder)
    : folder_(std::move(assetsFolder)) {}

TrackContent& TrackContentLoader::LoadAll() {
    LoadPatternCollection();
    LoadPoolDictionary();
    LoadChunkSets();
    LoadLTEP();
    LoadLevelInterestSequence();
    return content_;
}

// --- Documents -------------------------------------------------------------

void TrackContentLoader::Note(Platform::ContentProblem problem) {
    Platform::ContentReader::Note(content_.problems, std::move(problem));
}

bool TrackContentLoader::AcceptName(const std::string& name, std::string_view folder) {
    std::optional<std::string> problem = Platform::ContentReader::AssetNameProblem(name);
    if (problem)
        Note({std::string(folder), "", std::move(*problem)});
    return !problem;
}

bool TrackContentLoader::Exists(std::string_view path) const {
    std::error_code error;
    return fs::is_regular_file(folder_ / fs::path(TrackContent::FileOf(path)), error);
}

std::optional<TrackContentLoader::Json> TrackContentLoader::ReadDocument(std::string_view path) {
    const std::string file = TrackContent::FileOf(path);
    return Platform::ContentReader::ReadDocument(folder_ / fs::path(file), file, content_.problems);
}

template <class T, class Cache, class Read>
typename Cache::mapped_type TrackContentLoader::LoadNamed(const std::string& name,
                                                          std::string_view folder, Cache& cache,
                                                          Read read) {
    if (const auto found = cache.find(name); found != cache.end())
        return found->second;
    if (!AcceptName(name, folder))
        return nullptr;
    const std::string path = PathOf(folder, name);
    if (!FirstTry(path))
        return nullptr;  // refused before
    typename Cache::mapped_type record = ReadRecord<T>(path, read);
    if (record)
        cache.emplace(name, record);
    return record;
}

template <class T, class Read>
std::shared_ptr<T> TrackContentLoader::ReadRecord(std::string_view path, Read read) {
    std::optional<Json> json = ReadDocument(path);
    if (!json)
        return nullptr;
    Platform::ContentReader reader(TrackContent::FileOf(path), content_.problems);
    std::shared_ptr<T> record = read(*json, reader);
    if (!record || !reader.clean())
        return nullptr;
    return record;
}

template <class T, class Read>
std::shared_ptr<const T> TrackContentLoader::LoadOnce(std::string_view path,
                                                      std::shared_ptr<const T>& slot, Read read) {
    if (!FirstTry(path))
        return slot;
    slot = ReadRecord<T>(path, read);
    return slot;
}

template <class T, class Get>
std::invoke_result_t<Get, const std::string&> TrackContentLoader::Resolve(
    Platform::ContentReader& reader, const Json& value, const std::string& field, Need need,
    std::string_view folder, std::string_view what, Get get, std::string* written) {
    std::string name;
    if (need == Need::ListEntry) {
        // A malformed entry is left out like a missing one.
        if (!value.is_string()) {
            reader.LeftOut(field, std::string("expected a name, found ") +
                                      Platform::JsonText::KindName(value));
            return nullptr;
        }
        name = value.get<std::string>();
        if (std::optional<std::string> problem = Platform::ContentReader::AssetNameProblem(name)) {
            reader.LeftOut(field, std::move(*problem));
            return nullptr;
        }
    } else if (!reader.ReadAssetName(value, field, name)) {
        return nullptr;
    }
    if (written)
        *written = name;
    if (!Exists(PathOf(folder, name))) {
        std::string problem = "names " + std::string(what) + " " +
                              Platform::ContentReader::Quote(name) + ", but " +
                              TrackContent::FileOf(folder, name) + " does not exist";
        if (need == Need::ListEntry) {
            reader.LeftOut(field, std::move(problem));
        } else {
            reader.Problem(field, std::move(problem));
        }
        return nullptr;
    }
    std::invoke_result_t<Get, const std::string&> asset = get(name);
    if (!asset && need == Need::Required)
        reader.Refuse();
    return asset;
}

// --- Named assets ------------------------------------------------------------

std::shared_ptr<const Chunk> TrackContentLoader::GetChunk(const std::string& name) {
    return LoadNamed<Chunk>(name, TrackContent::kChunksFolder, content_.chunks,
                            [this](const Json& json, Platform::ContentReader& reader) {
                                return ReadChunk(json, reader);
                            });
}

std::shared_ptr<const ChunkSegments> TrackContentLoader::GetChunkSegments(const std::string& name) {
    return LoadNamed<ChunkSegments>(name, TrackContent::kChunkSegmentsFolder,
                                    content_.chunkSegments,
                                    [this](const Json& json, Platform::ContentReader& reader) {
                                        return ReadChunkSegments(json, reader);
                                    });
}

std::shared_ptr<const SegmentTemplateData> TrackContentLoader::GetSegmentTemplate(
    const std::string& name) {
    if (auto found = content_.segmentTemplates.Find(name))
        return found;
    if (!AcceptName(name, TrackContent::kSegmentsFolder))
        return nullptr;
    const std::string path = PathOf(TrackContent::kSegmentsFolder, name);
    if (!FirstTry(path))
        return nullptr;
    std::shared_ptr<const SegmentTemplateData> segment = ReadRecord<SegmentTemplateData>(
        path, [&](const Json& json, Platform::ContentReader& reader) {
            return ReadSegment(name, json, reader);
        });
    if (segment)
        content_.segmentTemplates.Add(segment);
    return segment;
}

std::shared_ptr<Pattern> TrackContentLoader::GetPattern(const std::string& name) {
    return LoadNamed<Pattern>(name, TrackContent::kPatternsFolder, content_.patterns,
                              [this, &name](const Json& json, Platform::ContentReader& reader) {
                                  return ReadPattern(name, json, reader);
                              });
}

// --- Top-level assets ----------------------------------------------------------

std::vector<std::shared_ptr<const ChunkSet>> TrackContentLoader::LoadChunkSets() {
    if (FirstTry(TrackContent::kChunkSetsFolder)) {
        const std::string folder(TrackContent::kChunkSetsFolder);
        std::error_code error;
        std::vector<std::string> names;
        if (fs::is_directory(folder_ / folder, error)) {
            for (const auto& entry : fs::directory_iterator(folder_ / folder, error)) {
                if (entry.is_regular_file(error) && entry.path().extension() == ".json") {
                    names.push_back(entry.path().stem().string());
                }
            }
        } else {
            Note({folder, "", "missing folder"});
        }
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            const std::string path = PathOf(folder, name);
            std::optional<Json> json = ReadDocument(path);
            if (!json)
                continue;
            Platform::ContentReader reader(TrackContent::FileOf(path), content_.problems);
            std::shared_ptr<ChunkSet> set = ReadChunkSet(*json, reader);
            if (set && reader.clean())
                content_.chunkSets.push_back({reader.file(), set});
        }
    }
    std::vector<std::shared_ptr<const ChunkSet>> sets;
    for (const auto& loaded : content_.chunkSets)
        sets.push_back(loaded.chunkSet);
    return sets;
}

std::shared_ptr<const LTEP> TrackContentLoader::LoadLTEP() {
    return LoadOnce<LTEP>(
        TrackContent::kLTEPPath, content_.ltep,
        [&](const Json& json, Platform::ContentReader& reader) -> std::shared_ptr<LTEP> {
            if (!reader.IsObject(json, ""))
                return nullptr;
            reader.OnlyKnown(json, "", {"ltepDictionary"});
            auto ltep = std::make_shared<LTEP>();
            const Json* dictionary = reader.Member(json, "", "ltepDictionary", true);
            if (dictionary && reader.IsObject(*dictionary, "ltepDictionary")) {
                for (const auto& [key, list] : dictionary->items()) {
                    const std::string field = Platform::ContentReader::Join("ltepDictionary", key);
                    int tier = 0;
                    if (!reader.ReadKey(key, field, tier) || !reader.IsList(list, field))
                        continue;
                    auto& entries = ltep->ltepDictionary[tier];
                    for (std::size_t i = 0; i < list.size(); ++i) {
                        const std::string at = Platform::ContentReader::Index(field, i);
                        if (!reader.IsObject(list[i], at))
                            continue;
                        reader.OnlyKnown(list[i], at, {"environment", "percentage"});
                        EnvironmentPercentage entry;
                        reader.Field(list[i], at, "environment", entry.environment);
                        reader.Field(list[i], at, "percentage", entry.percentage);
                        entries.push_back(entry);
                    }
                }
            }
            return ltep;
        });
}

std::shared_ptr<const LevelInterestSequence> TrackContentLoader::LoadLevelInterestSequence() {
    return LoadOnce<LevelInterestSequence>(
        TrackContent::kLevelInterestSequencePath, content_.levelInterestSequence,
        [&](const Json& json,
            Platform::ContentReader& reader) -> std::shared_ptr<LevelInterestSequence> {
            if (!reader.IsObject(json, ""))
                return nullptr;
            reader.OnlyKnown(json, "", {"levelInterestFactor"});
            auto sequence = std::make_shared<LevelInterestSequence>();
            const Json* list = reader.Member(json, "", "levelInterestFactor", true);
            if (list && reader.IsList(*list, "levelInterestFactor")) {
                for (std::size_t i = 0; i < list->size(); ++i) {
                    int factor = 0;
                    reader.Read((*list)[i],
                                Platform::ContentReader::Index("levelInterestFactor", i), factor);
                    sequence->levelInterestFactor.push_back(factor);
                }
            }
            return sequence;
        });
}

std::shared_ptr<const PoolDictionary> TrackContentLoader::LoadPoolDictionary() {
    return LoadOnce<PoolDictionary>(
        TrackContent::kPoolDictionaryPath, content_.poolDictionary,
        [&](const Json& json, Platform::ContentReader& reader) -> std::shared_ptr<PoolDictionary> {
            if (!reader.IsObject(json, ""))
                return nullptr;
            reader.OnlyKnown(json, "", {"objectDictionary"});
            auto pool = std::make_shared<PoolDictionary>();
            const Json* types = reader.Member(json, "", "objectDictionary", true);
            if (types && reader.IsObject(*types, "objectDictionary")) {
                for (const auto& [typeKey, names] : types->items()) {
                    const std::string typeField =
                        Platform::ContentReader::Join("objectDictionary", typeKey);
                    const std::optional<ObjectType> type = Platform::ValueOf<ObjectType>(typeKey);
                    if (!type) {
                        reader.Problem(typeField, Platform::ContentReader::Quote(typeKey) +
                                                      " is not an ObjectType");
                        continue;
                    }
                    if (!reader.IsObject(names, typeField))
                        continue;
                    PoolDictionary::TypeEntry typeEntry{*type, {}};
                    for (const auto& [nameKey, entry] : names.items()) {
                        const std::string field = Platform::ContentReader::Join(typeField, nameKey);
                        const std::optional<ObjectName> name =
                            Platform::ValueOf<ObjectName>(nameKey);
                        if (!name) {
                            reader.Problem(field, Platform::ContentReader::Quote(nameKey) +
                                                      " is not an ObjectName");
                            continue;
                        }
                        if (!reader.IsObject(entry, field))
                            continue;
                        reader.OnlyKnown(entry, field, {"gameObject", "quantity"});
                        PoolDictionary::NameEntry nameEntry{*name, {}};
                        ObjectAndQuantity& item = nameEntry.objectAndQuantity;
                        if (const Json* object = reader.Member(entry, field, "gameObject", true)) {
                            const std::string at =
                                Platform::ContentReader::Join(field, "gameObject");
                            if (*type == ObjectType::Segment) {
                                // Segment templates come from content (the others are built in
                                // code); a pair whose template cannot be had is left out.
                                if (!Resolve<SegmentTemplateData>(
                                        reader, *object, at, Need::ListEntry,
                                        TrackContent::kSegmentsFolder, "a segment template",
                                        [this](const std::string& n) {
                                            return GetSegmentTemplate(n);
                                        },
                                        &item.gameObject)) {
                                    continue;
                                }
                            } else {
                                reader.ReadAssetName(*object, at, item.gameObject);
                            }
                        }
                        if (reader.Field(entry, field, "quantity", item.quantity) &&
                            item.quantity < 0) {
                            reader.Problem(Platform::ContentReader::Join(field, "quantity"),
                                           "must not be negative");
                        }
                        typeEntry.names.push_back(std::move(nameEntry));
                    }
                    pool->objectDictionary.push_back(std::move(typeEntry));
                }
            }
            return pool;
        });
}

template <class Category>
void TrackContentLoader::ReadPatternCategories(
    const Json& json, const std::string& field, Platform::ContentReader& reader,
    std::map<Category, PatternCollection::Patterns>& out) {
    const Json* categories = reader.Member(json, "", field, false);
    if (!categories || !reader.IsObject(*categories, field))
        return;
    for (const auto& [key, list] : categories->items()) {
        const std::string at = Platform::ContentReader::Join(field, key);
        const std::optional<Category> category = Platform::ValueOf<Category>(key);
        if (!category) {
            reader.Problem(at,
                           Platform::ContentReader::Quote(key) + " is not a pattern category here");
            continue;
        }
        if (!reader.IsList(list, at))
            continue;
        auto& patterns = out[*category];
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (auto pattern =
                    Resolve<Pattern>(reader, list[i], Platform::ContentReader::Index(at, i),
                                     Need::ListEntry, TrackContent::kPatternsFolder, "a pattern",
                                     [this](const std::string& n) { return GetPattern(n); })) {
                patterns.push_back(pattern);
            }
        }
    }
}

std::shared_ptr<const PatternCollection> TrackContentLoader::LoadPatternCollection() {
    return LoadOnce<PatternCollection>(
        TrackContent::kPatternCollectionPath, content_.patternCollection,
        [&](const Json& json,
            Platform::ContentReader& reader) -> std::shared_ptr<PatternCollection> {
            if (!reader.IsObject(json, ""))
                return nullptr;
            reader.OnlyKnown(
                json, "",
                {"generalPatterns", "brimwoldPatterns", "garagePatterns", "warehousePatterns"});
            auto collection = std::make_shared<PatternCollection>();
            ReadPatternCategories(json, "generalPatterns", reader, collection->generalPatterns);
            ReadPatternCategories(json, "brimwoldPatterns", reader, collection->brimwoldPatterns);
            ReadPatternCategories(json, "garagePatterns", reader, collection->garagePatterns);
            ReadPatternCategories(json, "warehousePatterns", reader, collection->warehousePatterns);
            return collection;
        });
}

// --- Record readers --------------------------------------------------------------

std::shared_ptr<ChunkSet> TrackContentLoader::ReadChunkSet(const Json& json,
                                                           Platform::ContentReader& reader) {
    if (!reader.IsObject(json, ""))
        return nullptr;
    reader.OnlyKnown(json, "", {"environment", "zoneChunks"});
    auto set = std::make_shared<ChunkSet>();
    reader.Field(json, "", "environment", set->environment);
    const Json* zones = reader.Member(json, "", "zoneChunks", true);
    if (!zones || !reader.IsObject(*zones, "zoneChunks"))
        return set;
    for (const auto& [key, list] : zones->items()) {
        const std::string field = Platform::ContentReader::Join("zoneChunks", key);
        const std::optional<Zone> zone = Platform::ValueOf<Zone>(key);
        if (!zone) {
            reader.Problem(field, Platform::ContentReader::Quote(key) + " is not a Zone");
            continue;
        }
        if (!reader.IsList(list, field))
            continue;
        auto& chunks = set->zoneChunks[*zone];
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (auto chunk =
                    Resolve<Chunk>(reader, list[i], Platform::ContentReader::Index(field, i),
                                   Need::ListEntry, TrackContent::kChunksFolder, "a chunk",
                                   [this](const std::string& n) { return GetChunk(n); })) {
                chunks.push_back(chunk);
            }
        }
    }
    return set;
}

std::shared_ptr<Chunk> TrackContentLoader::ReadChunk(const Json& json,
                                                     Platform::ContentReader& reader) {
    if (!reader.IsObject(json, ""))
        return nullptr;
    reader.OnlyKnown(json, "",
                     {"nameOfChunkSegment", "spawnType", "thisZone", "environment", "Zone",
                      "lowestChunkGround", "demoLength"});
    auto chunk = std::make_shared<Chunk>();
    if (const Json* name = reader.Member(json, "", "nameOfChunkSegment", true)) {
        chunk->chunkSegments = Resolve<ChunkSegments>(
            reader, *name, "nameOfChunkSegment", Need::Required, TrackContent::kChunkSegmentsFolder,
            "a segment collection", [this](const std::string& n) { return GetChunkSegments(n); },
            &chunk->nameOfChunkSegment);
    }
    reader.Field(json, "", "spawnType", chunk->spawnType);
    reader.Field(json, "", "thisZone", chunk->thisZone, false);
    reader.Field(json, "", "environment", chunk->environment, false);
    reader.Field(json, "", "Zone", chunk->Zone, false);
    reader.Field(json, "", "lowestChunkGround", chunk->lowestChunkGround, false);
    reader.Field(json, "", "demoLength", chunk->demoLength, false);
    return chunk;
}

std::shared_ptr<ChunkSegments> TrackContentLoader::ReadChunkSegments(
    const Json& json, Platform::ContentReader& reader) {
    if (!reader.IsObject(json, ""))
        return nullptr;
    reader.OnlyKnown(json, "", {"segmentsDictionary"});
    auto chunkSegments = std::make_shared<ChunkSegments>();
    const Json* dictionary = reader.Member(json, "", "segmentsDictionary", true);
    if (!dictionary || !reader.IsObject(*dictionary, "segmentsDictionary"))
        return chunkSegments;
    for (const auto& [key, list] : dictionary->items()) {
        const std::string field = Platform::ContentReader::Join("segmentsDictionary", key);
        int index = 0;
        if (!reader.ReadKey(key, field, index) || !reader.IsList(list, field))
            continue;
        const auto [slot, inserted] = chunkSegments->segmentsDictionary.try_emplace(index);
        if (!inserted) {
            reader.Problem(field, "key " + std::to_string(index) + " appears twice");
            continue;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (auto segment = Resolve<SegmentTemplateData>(
                    reader, list[i], Platform::ContentReader::Index(field, i), Need::ListEntry,
                    TrackContent::kSegmentsFolder, "a segment template",
                    [this](const std::string& n) { return GetSegmentTemplate(n); })) {
                slot->second.push_back(segment);
            }
        }
    }
    return chunkSegments;
}

void TrackContentLoader::ReadObjectDynamicData(const Json& item, const std::string& at,
                                               ObjectType type, Platform::ContentReader& reader,
                                               DynamicObstacleData& out) {
    const Json* dynamic = reader.Member(item, at, "dynamicData", false);
    if (dynamic == nullptr)
        return;
    const std::string field = Platform::ContentReader::Join(at, "dynamicData");
    if (type == ObjectType::DynamicObstacle) {
        ReadDynamicData(*dynamic, field, reader, out);
    } else {
        reader.Problem(field, "only a DynamicObstacle has a set-up");
    }
}

bool TrackContentLoader::ReadDynamicData(const Json& json, const std::string& field,
                                         Platform::ContentReader& reader,
                                         DynamicObstacleData& out) {
    if (!reader.IsObject(json, field))
        return false;
    reader.OnlyKnown(
        json, field,
        {"startingPosition", "startingRotation", "triggerPosition", "moveDirection",
         "moveSpeedPercentage", "hasFixedDistance", "distance", "isMoveWhenTriggered"});
    DynamicObstacleData data;
    data.moveSpeedPercentage = 1;  // as fast as the runner unless authored
    reader.Field(json, field, "startingPosition", data.startingPosition, false);
    reader.Field(json, field, "startingRotation", data.startingRotation, false);
    reader.Field(json, field, "triggerPosition", data.triggerPosition, false);
    reader.Field(json, field, "moveDirection", data.moveDirection);
    reader.Field(json, field, "moveSpeedPercentage", data.moveSpeedPercentage, false);
    reader.Field(json, field, "hasFixedDistance", data.hasFixedDistance, false);
    reader.Field(json, field, "distance", data.distance, false);
    reader.Field(json, field, "isMoveWhenTriggered", data.isMoveWhenTriggered, false);
    out = data;
    return true;
}

std::shared_ptr<SegmentTemplateData> TrackContentLoader::ReadSegment(
    const std::string& name, const Json& json, Platform::ContentReader& reader) {
    if (!reader.IsObject(json, ""))
        return nullptr;
    reader.OnlyKnown(
        json, "",
        {"objectType", "objectName", "segmentLength", "enter", "mid", "exit", "lowestChunkGround",
         "isStatic", "floor", "inputPoints", "ceilings", "finishLine", "objects", "patternable"});
    auto segment = std::make_shared<SegmentTemplateData>();
    segment->name = name;
    reader.Field(json, "", "objectType", segment->objectType);
    reader.Field(json, "", "objectName", segment->objectName);
    reader.Field(json, "", "segmentLength", segment->segmentLength);
    reader.Field(json, "", "enter", segment->enter);
    reader.Field(json, "", "exit", segment->exit);
    segment->mid = (segment->enter + segment->exit) * 0.5f;
    reader.Field(json, "", "mid", segment->mid, false);
    reader.Field(json, "", "lowestChunkGround", segment->lowestChunkGround, false);
    reader.Field(json, "", "isStatic", segment->isStatic, false);
    if (const Json* line = reader.Member(json, "", "finishLine", false)) {
        Platform::Vector3 at;
        if (reader.Read(*line, "finishLine", at))
            segment->finishLine = at;
    }

    ReadBoxes(json, "floor", {"center", "size", "rotation"}, reader,
              [&](const Json& box, const std::string& at) {
                  FloorBox floorBox;
                  reader.Field(box, at, "center", floorBox.center);
                  reader.Field(box, at, "size", floorBox.size);
                  reader.Field(box, at, "rotation", floorBox.rotation, false);
                  segment->floor.push_back(floorBox);
              });
    ReadBoxes(json, "inputPoints", {"center", "size", "expectedInput"}, reader,
              [&](const Json& box, const std::string& at) {
                  InputPointBox point;
                  reader.Field(box, at, "center", point.center);
                  reader.Field(box, at, "size", point.size);
                  reader.Field(box, at, "expectedInput", point.expectedInput);
                  segment->inputPoints.push_back(point);
              });
    ReadBoxes(json, "ceilings", {"center", "size"}, reader,
              [&](const Json& box, const std::string& at) {
                  CeilingBox ceiling;
                  reader.Field(box, at, "center", ceiling.center);
                  reader.Field(box, at, "size", ceiling.size);
                  segment->ceilings.push_back(ceiling);
              });

    if (const Json* objects = reader.Member(json, "", "objects", false);
        objects && reader.IsList(*objects, "objects")) {
        for (std::size_t i = 0; i < objects->size(); ++i) {
            const std::string at = Platform::ContentReader::Index("objects", i);
            const Json& item = (*objects)[i];
            if (!reader.IsObject(item, at))
                continue;
            reader.OnlyKnown(item, at,
                             {"objectType", "objectName", "position", "rotation", "scale",
                              "parentPosition", "groupNo", "dynamicData"});
            PoolObject object;
            Platform::Vector3 euler;
            reader.Field(item, at, "objectType", object.objectType);
            reader.Field(item, at, "objectName", object.objectName);
            reader.Field(item, at, "position", object.position);
            reader.Field(item, at, "rotation", euler, false);
            object.rotation = Platform::Quaternion::Euler(euler);
            reader.Field(item, at, "scale", object.scale, false);
            reader.Field(item, at, "parentPosition", object.parentPosition, false);
            reader.Field(item, at, "groupNo", object.groupNo, false);
            ReadObjectDynamicData(item, at, object.objectType, reader, object.dynamicData);
            object.distanceFromEntrance = Platform::Vector3::Distance(
                object.parentPosition + object.position, segment->enter);
            segment->sortedPoolObjects.push_back(object);
        }
        // Equal distances keep the authored order, so a layout always plans alike.
        std::stable_sort(segment->sortedPoolObjects.begin(), segment->sortedPoolObjects.end(),
                         &Segment::SortEnlistedObjects);
        segment->slotOrder = PatternManager::SlotOrder(segment->sortedPoolObjects);
    }

    if (const Json* patternable = reader.Member(json, "", "patternable", false);
        patternable && reader.IsObject(*patternable, "patternable")) {
        reader.OnlyKnown(*patternable, "patternable", {"patternMode", "possiblePatterns"});
        reader.Field(*patternable, "patternable", "patternMode", segment->patternable.patternMode,
                     false);
        const std::string listField = "patternable.possiblePatterns";
        if (const Json* slots =
                reader.Member(*patternable, "patternable", "possiblePatterns", false);
            slots && reader.IsList(*slots, listField)) {
            for (std::size_t i = 0; i < slots->size(); ++i) {
                const std::string at = Platform::ContentReader::Index(listField, i);
                const Json& item = (*slots)[i];
                if (!reader.IsObject(item, at))
                    continue;
                reader.OnlyKnown(item, at,
                                 {"enter", "exit", "length", "source", "pattern", "isStatic"});
                PossiblePattern slot;
                reader.Field(item, at, "enter", slot.enter);
                reader.Field(item, at, "exit", slot.exit);
                reader.Field(item, at, "length", slot.length);
                reader.Field(item, at, "source", slot.source);
                reader.Field(item, at, "isStatic", slot.isStatic, false);
                if (const Json* pattern = reader.Member(item, at, "pattern", false)) {
                    slot.pattern = Resolve<Pattern>(
                        reader, *pattern, Platform::ContentReader::Join(at, "pattern"),
                        Need::Required, TrackContent::kPatternsFolder, "a pattern",
                        [this](const std::string& n) { return GetPattern(n); });
                }
                segment->patternable.possiblePatterns.push_back(std::move(slot));
            }
        }
    }
    return segment;
}

std::shared_ptr<Pattern> TrackContentLoader::ReadPattern(const std::string& name, const Json& json,
                                                         Platform::ContentReader& reader) {
    if (!reader.IsObject(json, ""))
        return nullptr;
    reader.OnlyKnown(json, "",
                     {"environment", "enter", "exit", "isStatic", "isSwappable", "objects"});
    auto pattern = std::make_shared<Pattern>();
    pattern->name = name;
    reader.Field(json, "", "environment", pattern->environment, false);
    reader.Field(json, "", "enter", pattern->enter);
    reader.Field(json, "", "exit", pattern->exit);
    reader.Field(json, "", "isStatic", pattern->isStatic, false);
    reader.Field(json, "", "isSwappable", pattern->isSwappable, false);
    if (const Json* objects = reader.Member(json, "", "objects", false);
        objects && reader.IsList(*objects, "objects")) {
        for (std::size_t i = 0; i < objects->size(); ++i) {
            const std::string at = Platform::ContentReader::Index("objects", i);
            const Json& item = (*objects)[i];
            if (!reader.IsObject(item, at))
                continue;
            reader.OnlyKnown(item, at,
                             {"objectType", "objectName", "position", "rotation", "scale",
                              "isDeactive", "dynamicData"});
            PatternChild child;
            Platform::Vector3 euler;
            reader.Field(item, at, "objectType", child.objectType);
            reader.Field(item, at, "objectName", child.objectName);
            reader.Field(item, at, "position", child.localPosition);
            reader.Field(item, at, "rotation", euler, false);
            child.localRotation = Platform::Quaternion::Euler(euler);
            reader.Field(item, at, "scale", child.localScale, false);
            reader.Field(item, at, "isDeactive", child.isDeactive, false);
            ReadObjectDynamicData(item, at, child.objectType, reader, child.dynamicData);
            pattern->poolables.push_back(child);
        }
    }
    // The layout is authored, its records are baked.
    pattern->Bake();
    for (PatternObject& generated : pattern->generatedPattern) {
        generated.isDeactive =
            pattern->poolables[static_cast<std::size_t>(generated.poolable)].isDeactive;
    }
    return pattern;
}

}  // namespace Vellicor
