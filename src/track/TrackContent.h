#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ContentProblem.h"
#include "track/Chunk.h"
#include "track/ChunkSegments.h"
#include "track/ChunkSet.h"
#include "track/LTEP.h"
#include "track/LevelInterestSequence.h"
#include "track/Pattern.h"
#include "track/PatternCollection.h"
#include "track/PoolDictionary.h"
#include "track/SegmentTemplateRegistry.h"

namespace Vellicor {

// Everything the track reads from content, with the references between assets
// resolved: an asset that several others name is one shared object. Named
// assets are kept by name so that every loaded file can be checked.
struct TrackContent {
    // Load paths, relative to the assets folder and without ".json".
    static constexpr std::string_view kChunkSetsFolder = "Spawn/Chunk Sets";
    static constexpr std::string_view kChunksFolder = "Spawn/Chunks";
    static constexpr std::string_view kChunkSegmentsFolder = "Spawn/Chunk Segments";
    static constexpr std::string_view kSegmentsFolder = "Spawn/Segments";
    static constexpr std::string_view kPatternsFolder = "Spawn/Patterns";
    static constexpr std::string_view kLTEPPath = "LTEP";
    static constexpr std::string_view kLevelInterestSequencePath = "Level Interest Sequence";
    static constexpr std::string_view kPoolDictionaryPath = "Spawn/Pool/Pool Dictionary";
    static constexpr std::string_view kPatternCollectionPath =
        "Spawn/Pattern Collection/Master Pattern Collection";

    // The file of a load path, as problems name it.
    static std::string FileOf(std::string_view path) { return std::string(path) + ".json"; }
    static std::string FileOf(std::string_view folder, std::string_view name) {
        return std::string(folder) + "/" + std::string(name) + ".json";
    }

    struct LoadedChunkSet {
        std::string file;
        std::shared_ptr<const ChunkSet> chunkSet;
    };

    std::vector<LoadedChunkSet> chunkSets;  // in file-name order
    std::shared_ptr<const LTEP> ltep;
    std::shared_ptr<const LevelInterestSequence> levelInterestSequence;
    std::shared_ptr<const PoolDictionary> poolDictionary;
    std::shared_ptr<const PatternCollection> patternCollection;

    std::map<std::string, std::shared_ptr<const Chunk>> chunks;
    std::map<std::string, std::shared_ptr<const ChunkSegments>> chunkSegments;
    SegmentTemplateRegistry segmentTemplates;
    std::map<std::string, std::shared_ptr<Pattern>> patterns;

    // What loading could not read or resolve.
    std::vector<Platform::ContentProblem> problems;
};

}  // namespace Vellicor
