#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/PoseSet.h"
#include "platform/assets/ContentProblem.h"

namespace Platform {

/*
 * The pose sets of animator graphs, read through the content reader from
 * "Animators/Poses/<graph>" in the content folder, beside the graph they pose:
 *
 *     { "clips": [ { "clip": "Run", "fade": 0.1,
 *                    "height": [[0, 0.02], [0.5, -0.02], [1, 0.02]],
 *                    "joints": { "Left Upper Leg": [[0, -35, 0, 0], [0.5, 35, 0, 0],
 *                                                   [1, -35, 0, 0]] } } ] }
 *
 * `clip` names a clip of the graph of the same name; `joints` gives, per
 * joint, keys of [phase, x, y, z]: the phase 0..1 through the clip, then the
 * turn in Euler degrees; `height` keys of [phase, y]. Phases rise from key to
 * key. Optional: `fade` (0.12 s), `hold` ([from, to], none), `height` and
 * `joints` (none). A graph without a file has no poses: its models stand at
 * rest. A file that does not read is reported once, with its field and line,
 * and poses nothing.
 */
class PoseLibrary {
  public:
    static constexpr std::string_view kFolder = "Animators/Poses";

    // The set, or null when the graph has none or it does not read. Loaded
    // once per content folder and kept.
    static std::shared_ptr<const PoseSet> Find(std::string_view graphName);
    // The set of the content folder read afresh, not kept: null, with its
    // problems noted (and logged), when it does not read; null and nothing
    // noted when the graph has no poses.
    static std::shared_ptr<const PoseSet> Read(std::string_view graphName,
                                               std::vector<ContentProblem>& problems);
    // The problems of every pose set in a content folder: each file's own,
    // then its clips against its graph's (Animators/<graph>) and its joints
    // against those of the jointed model of the same name, where there is one.
    static std::vector<ContentProblem> Check(const std::filesystem::path& contentFolder);
    static void Clear();
};

}  // namespace Platform
