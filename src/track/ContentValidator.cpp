/*
 * Turns each broken rule between the track's files into a problem made of file, field and text.
 * Validate starts from the problems that loading left in the content, then runs the checks one
 * after another; each appends to the same vector and leaves the content untouched, so no check
 * needs another's result. Null records are skipped rather than reported here. The two checks that
 * need the template registry run only when one is given, and the passability proof only when it is
 * asked for as well.
 */
#include "track/ContentValidator.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "platform/assets/ContentReader.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Format.h"
#include "track/Chunk.h"
#include "track/ChunkSegments.h"
#include "track/EnvironmentSelector.h"
#include "track/PassabilityCheck.h"

namespace Vellicor {

namespace {

// An absolute slack in units of z, since both sides of the comparison are floats: against a
// distance of 10, a length of 10.0005 passes and one of 10.002 is reported.
constexpr float kLengthTolerance = 1e-3f;

// Stream formatting drops trailing zeros, so 12.5 prints as "12.5" where std::to_string would give
// "12.500000". It keeps six significant digits, so two values that differ only beyond them print
// alike.
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string Pair(ObjectType type, ObjectName name) {
    return "(" + Platform::ToText(type) + ", " + Platform::ToText(name) + ")";
}

// The strings come in by value and are moved on, so the temporaries that the checks build are not
// copied again.
void Add(std::vector<Platform::ContentProblem>& out, std::string file, std::string field,
         std::string problem) {
    out.push_back({std::move(file), std::move(field), std::move(problem)});
}

}  // namespace

std::vector<Platform::ContentProblem> ContentValidator::Validate(
    const TrackContent& content, const Platform::TemplateRegistry* templates, Proof proof) const {
    // Copying the loader's list first is what puts its problems ahead of those found here.
    std::vector<Platform::ContentProblem> out = content.problems;
    CheckChunkSets(content, out);
    CheckChunkSegments(content, out);
    CheckSegments(content, out);
    CheckPoolPairs(content, out);
    CheckMovingObstacles(content, out);
    // Without a registry the value of `proof` has no effect, although it defaults to Passable.
    if (templates != nullptr) {
        CheckTemplates(content, *templates, out);
        if (proof == Proof::Passable)
            CheckPassability(content, *templates, out);
    }
    return out;
}

void ContentValidator::CheckChunkSets(const TrackContent& content,
                                      std::vector<Platform::ContentProblem>& out) const {
    // The pointers refer to elements of content.chunkSets, which stays unchanged for the whole
    // call.
    std::map<Environment, const TrackContent::LoadedChunkSet*> byEnvironment;
    for (const auto& loaded : content.chunkSets) {
        if (!loaded.chunkSet)
            continue;
        const Environment environment = loaded.chunkSet->environment;
        // emplace keeps an entry that is already there, so for a duplicate `first` is the earlier
        // set. That earlier set is also the one whose zones are checked below; the later one gets
        // its line and is not looked at again.
        const auto [first, inserted] = byEnvironment.emplace(environment, &loaded);
        if (!inserted) {
            Add(out, loaded.file, "environment",
                "a second chunk set for " + Platform::ToText(environment) + " (the first is " +
                    first->second->file + ")");
        }
    }

    const auto requireZones = [&](Environment environment, std::initializer_list<Zone> zones,
                                  const std::string& reason) {
        const auto found = byEnvironment.find(environment);
        if (found == byEnvironment.end()) {
            // There is no file to name when the set is missing, so the folder stands in for it,
            // and one line covers all the zones.
            Add(out, std::string(TrackContent::kChunkSetsFolder), "environment",
                "no usable chunk set for " + Platform::ToText(environment) + ", but " + reason);
            return;
        }
        const ChunkSet& set = *found->second->chunkSet;
        for (const Zone zone : zones) {
            const auto list = set.zoneChunks.find(zone);
            // A zone that is absent and a zone with an empty list count the same. The test against
            // end() has to come first, because the second half dereferences the iterator.
            if (list == set.zoneChunks.end() || list->second.empty()) {
                Add(out, found->second->file, "zoneChunks." + Platform::ToText(zone),
                    "no usable chunks, but " + reason);
            }
        }
    };

    // General is asked for its own three zones whether or not a level can get it. If the tier
    // weights name it too, the loop at the end also asks it for Primary and End.
    requireZones(Environment::General,
                 {Zone::Start, Zone::AscendingTransition, Zone::DescendingTransition},
                 "the run's opening and every stairway come from General");

    // Levels get the tutorial below level 2 and the fixed levels' table
    // without a weighted draw.
    std::set<Environment> levelEnvironments{Environment::Tutorial};
    // The set folds repeats together: the eight fixed levels add only Garage, Cafeteria and
    // Warehouse, so each environment is checked once.
    for (const auto& [level, environment] : EnvironmentSelector::kFixedLevels)
        levelEnvironments.insert(environment);
    if (content.ltep) {
        for (const auto& [tier, entries] : content.ltep->ltepDictionary) {
            for (const EnvironmentPercentage& entry : entries) {
                // An Unset entry is reported with the tier weights.
                if (entry.environment != Environment::Unset) {
                    // The percentage is not looked at. Even an entry of weight 0 can be picked,
                    // since EnvironmentSelector::Pick compares with <= and a draw of exactly 0
                    // takes a first entry of weight 0.
                    levelEnvironments.insert(entry.environment);
                }
            }
        }
    }
    for (const Environment environment : levelEnvironments) {
        requireZones(environment, {Zone::Primary, Zone::End}, "a level can get this environment");
    }
}

void ContentValidator::CheckChunkSegments(const TrackContent& content,
                                          std::vector<Platform::ContentProblem>& out) const {
    for (const auto& [name, chunkSegments] : content.chunkSegments) {
        if (!chunkSegments)
            continue;
        const std::string file = TrackContent::FileOf(TrackContent::kChunkSegmentsFolder, name);
        const auto& dictionary = chunkSegments->segmentsDictionary;
        // Both loops below would pass over an empty dictionary in silence, so it needs its own
        // report.
        if (dictionary.empty()) {
            Add(out, file, "segmentsDictionary", "no keys; a chunk needs at least key 0");
            continue;
        }
        // The mapper looks keys up as 0 .. n-1, so any other key is a hole it falls into.
        int expected = 0;
        // Counts along with the keys, which relies on the dictionary giving them in ascending
        // order. With keys 0, 1 and 3 the count stands at 2 when key 3 comes up: that key is
        // reported, with 0 to 2 as the wanted range, and the loop stops because the keys after a
        // gap would be off as well.
        for (const auto& [key, segments] : dictionary) {
            if (key != expected) {
                Add(out, file, "segmentsDictionary." + std::to_string(key),
                    "keys must run 0 to " + std::to_string(dictionary.size() - 1) +
                        " without gaps");
                break;
            }
            ++expected;
        }
        // A separate pass, so that the break at a gap does not hide empty lists under later keys.
        for (const auto& [key, segments] : dictionary) {
            if (segments.empty()) {
                Add(out, file, "segmentsDictionary." + std::to_string(key), "empty list");
            }
        }
    }
}

void ContentValidator::CheckSegments(const TrackContent& content,
                                     std::vector<Platform::ContentProblem>& out) const {
    for (const auto& [name, segment] : content.segmentTemplates.all()) {
        const std::string file = TrackContent::FileOf(TrackContent::kSegmentsFolder, name);
        if (segment->objectType != ObjectType::Segment) {
            Add(out, file, "objectType",
                "a segment template's pool type must be Segment, not " +
                    Platform::ToText(segment->objectType));
        }
        // Only z counts towards the length; a sideways or vertical offset between Enter and Exit
        // is not considered.
        const float span = segment->exit.z - segment->enter.z;
        if (span <= 0) {
            Add(out, file, "exit",
                "Exit (z " + Number(segment->exit.z) + ") must lie beyond Enter (z " +
                    Number(segment->enter.z) + ")");
        }
        // The negated comparison also catches NaN, which a test for <= 0 would let through.
        if (!(segment->segmentLength > 0)) {
            Add(out, file, "segmentLength",
                "must be positive, is " + Number(segment->segmentLength));
        } else if (span > 0 && std::fabs(segment->segmentLength - span) > kLengthTolerance) {
            // Compared only when the distance itself is positive, so a misplaced Exit does not
            // bring a second line about the length. With Enter at 0, Exit at 20 and a length of
            // 20.5, the difference of 0.5 is over the tolerance and is reported.
            Add(out, file, "segmentLength",
                "must equal Exit z minus Enter z (" + Number(span) + "), is " +
                    Number(segment->segmentLength));
        }
        // A point that asks for nothing would stop the world for good.
        for (std::size_t i = 0; i < segment->inputPoints.size(); ++i) {
            if (segment->inputPoints[i].expectedInput == SwipeDirection::Unset) {
                Add(out, file, Platform::ContentReader::Index("inputPoints", i) + ".expectedInput",
                    "an input point must ask for an input");
            }
        }
    }
}

void ContentValidator::CheckPoolPairs(const TrackContent& content,
                                      std::vector<Platform::ContentProblem>& out) const {
    // Without a dictionary there is nothing to compare with, and going on would mean dereferencing
    // null.
    if (!content.poolDictionary)
        return;
    const PoolDictionary& pool = *content.poolDictionary;

    // One line per missing pair and file, however many objects use it.
    const auto checkObjects = [&](const std::string& file, const auto& objects) {
        // Created afresh on each call, and each call covers one file, so the same missing pair is
        // still reported for every file that uses it.
        std::set<std::pair<ObjectType, ObjectName>> reported;
        for (const auto& object : objects) {
            if (pool.Find(object.objectType, object.objectName))
                continue;
            // emplace gives false for a pair already in the set: three objects with one missing
            // pair lead to one line, from the first of them.
            if (!reported.emplace(object.objectType, object.objectName).second)
                continue;
            Add(out, file, "objects",
                "pair " + Pair(object.objectType, object.objectName) +
                    " is not in the pool dictionary");
        }
    };

    for (const auto& [name, segment] : content.segmentTemplates.all()) {
        const std::string file = TrackContent::FileOf(TrackContent::kSegmentsFolder, name);
        // The segment's own pair goes under objectName, apart from the pairs of its baked objects,
        // so the field tells which of the two to correct.
        if (!pool.Find(segment->objectType, segment->objectName)) {
            Add(out, file, "objectName",
                "pair " + Pair(segment->objectType, segment->objectName) +
                    " is not in the pool dictionary");
        }
        checkObjects(file, segment->sortedPoolObjects);
    }
    for (const auto& [name, pattern] : content.patterns) {
        checkObjects(TrackContent::FileOf(TrackContent::kPatternsFolder, name),
                     pattern->originalPattern);
    }

    // The pool keys a segment instance by its entry, the spawner by the
    // template's own pair: they must agree.
    const std::string poolFile = TrackContent::FileOf(TrackContent::kPoolDictionaryPath);
    for (const auto& type : pool.objectDictionary) {
        if (type.objectType != ObjectType::Segment)
            continue;
        for (const auto& entry : type.names) {
            // For entries of type Segment, gameObject is looked up as the name of a segment
            // template.
            const auto segment = content.segmentTemplates.Find(entry.objectAndQuantity.gameObject);
            if (!segment)
                continue;  // loading reported the missing template
            // Both halves of the pair must match. An entry listed under one name whose template
            // carries another is reported even if the template's own pair is in the dictionary
            // elsewhere.
            if (segment->objectType != type.objectType || segment->objectName != entry.objectName) {
                Add(out, poolFile,
                    "objectDictionary.Segment." + Platform::ToText(entry.objectName) +
                        ".gameObject",
                    "template " + segment->name + " carries the pair " +
                        Pair(segment->objectType, segment->objectName));
            }
        }
    }
}

void ContentValidator::CheckMovingObstacles(const TrackContent& content,
                                            std::vector<Platform::ContentProblem>& out) const {
    // Without a direction a moving obstacle never moves.
    const auto check = [&](const std::string& file, const auto& objects) {
        for (const auto& object : objects) {
            const MoveDirection direction = object.dynamicData.moveDirection;
            // The empty-name test refuses values that have no name, which the comparison with
            // Unset alone would miss. Repeats are not folded here: each obstacle without a
            // direction gets its own line.
            if (object.objectType == ObjectType::DynamicObstacle &&
                (direction == MoveDirection::Unset || Platform::NameOf(direction).empty())) {
                Add(out, file, "objects",
                    "the moving obstacle " + Platform::ToText(object.objectName) +
                        " needs a dynamicData with its moveDirection");
            }
        }
    };
    for (const auto& [name, segment] : content.segmentTemplates.all())
        check(TrackContent::FileOf(TrackContent::kSegmentsFolder, name),
              segment->sortedPoolObjects);
    // Reads the pattern's poolables, while the pair check reads its originalPattern.
    for (const auto& [name, pattern] : content.patterns)
        check(TrackContent::FileOf(TrackContent::kPatternsFolder, name), pattern->poolables);
}

void ContentValidator::CheckTemplates(const TrackContent& content,
                                      const Platform::TemplateRegistry& templates,
                                      std::vector<Platform::ContentProblem>& out) const {
    if (!content.poolDictionary)
        return;
    const std::string file = TrackContent::FileOf(TrackContent::kPoolDictionaryPath);
    for (const auto& type : content.poolDictionary->objectDictionary) {
        for (const auto& entry : type.names) {
            const std::string& name = entry.objectAndQuantity.gameObject;
            // Only the name is compared. Entries of all types are looked up, segments included,
            // and each unknown name is reported at its own entry.
            if (templates.Contains(name))
                continue;
            Add(out, file,
                "objectDictionary." + Platform::ToText(type.objectType) + "." +
                    Platform::ToText(entry.objectName) + ".gameObject",
                "no template is named " + Platform::ContentReader::Quote(name));
        }
    }
}

void ContentValidator::CheckPassability(const TrackContent& content,
                                        const Platform::TemplateRegistry& templates,
                                        std::vector<Platform::ContentProblem>& out) const {
    // Built once before the loops, so the templates are measured a single time for all segments.
    const PassabilityCheck check(RunnerReach::FromRunner(), PassabilityCheck::Measure(templates));
    // The tutorial's segments are run at its own, slower speed.
    std::set<std::string> tutorial;
    // Gathers the names of the segments that tutorial chunks can use, by walking from set to zone,
    // chunk, segment collection and list. Null links on the way are skipped.
    for (const auto& loaded : content.chunkSets) {
        if (!loaded.chunkSet || loaded.chunkSet->environment != Environment::Tutorial)
            continue;
        for (const auto& [zone, chunks] : loaded.chunkSet->zoneChunks) {
            for (const auto& chunk : chunks) {
                if (!chunk || !chunk->chunkSegments)
                    continue;
                for (const auto& [key, segments] : chunk->chunkSegments->segmentsDictionary) {
                    for (const auto& segment : segments) {
                        if (segment)
                            tutorial.insert(segment->name);
                    }
                }
            }
        }
    }
    for (const auto& [name, segment] : content.segmentTemplates.all()) {
        // A length that is not positive gives no stretch to run, and CheckSegments has already put
        // it in the list.
        if (!(segment->segmentLength > 0))
            continue;  // reported with the segment
        const float speed =
            tutorial.contains(name) ? check.reach().tutorialSpeed : check.reach().topSpeed;
        for (const PassabilityCheck::Layout& layout : check.Layouts(*segment)) {
            // An empty string means that the layout can be passed; otherwise the text is the
            // problem to report.
            const std::string problem = check.Check(layout.objects, segment->segmentLength, speed);
            if (!problem.empty()) {
                Add(out, TrackContent::FileOf(TrackContent::kSegmentsFolder, name), "objects",
                    problem + (layout.name == "whole" ? "" : " (" + layout.name + ")"));
                // Stops at the first layout that fails, which keeps it to one line per segment.
                // The layout's name is added in brackets unless it is "whole".
                break;
            }
        }
    }
}

}  // namespace Vellicor
