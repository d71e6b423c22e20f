#pragma once

#include <vector>

#include "platform/assets/ContentProblem.h"
#include "track/TrackContent.h"

namespace Platform {
class TemplateRegistry;
}

namespace Vellicor {

/*
 * Checks the rules between the track's files that the mapper, the spawner and
 * the pool rely on without checking them while they run (each file's own
 * rules, such as the tier weights adding up to 100, are its record's, kept by
 * the loader):
 * - a chunk set for every environment a level can get (the tutorial, the fixed
 *   levels' environments and every environment the tier weights name), at most
 *   one per environment, each with Primary and End chunks; the General set
 *   also with Start and both stairways;
 * - every chunk's segment collection keyed 0 .. n-1 with non-empty lists;
 * - every segment with Exit beyond Enter, a positive length equal to that
 *   distance and the pool type Segment, and every input point asking for an
 *   input;
 * - every pair that a segment, its baked objects and the patterns use listed
 *   in the pool dictionary, and the pool's segment entries naming templates of
 *   their own pair;
 * - every moving obstacle with its set-up (a moveDirection);
 * - when the templates are given, every pool entry naming a registered one;
 * - when the templates are given and `Proof::Passable` asked for, every
 *   segment passable by the runner at its highest speed, whole and in every
 *   way a dynamic level fills its slots (PassabilityCheck): the tutorial's at
 *   the tutorial's speed, the others at the top speed. One line per segment
 *   that is not.
 * Problems that loading found come first; every problem names its file and field.
 */
class ContentValidator {
  public:
    enum class Proof { Passable, None };

    std::vector<Platform::ContentProblem> Validate(
        const TrackContent& content, const Platform::TemplateRegistry* templates = nullptr,
        Proof proof = Proof::Passable) const;

  private:
    void CheckChunkSets(const TrackContent& content,
                        std::vector<Platform::ContentProblem>& out) const;
    void CheckChunkSegments(const TrackContent& content,
                            std::vector<Platform::ContentProblem>& out) const;
    void CheckSegments(const TrackContent& content,
                       std::vector<Platform::ContentProblem>& out) const;
    void CheckPoolPairs(const TrackContent& content,
                        std::vector<Platform::ContentProblem>& out) const;
    void CheckMovingObstacles(const TrackContent& content,
                              std::vector<Platform::ContentProblem>& out) const;
    void CheckTemplates(const TrackContent& content, const Platform::TemplateRegistry& templates,
                        std::vector<Platform::ContentProblem>& out) const;
    void CheckPassability(const TrackContent& content, const Platform::TemplateRegistry& templates,
                          std::vector<Platform::ContentProblem>& out) const;
};

}  // namespace Vellicor
