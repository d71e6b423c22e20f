#pragma once

#include <string>
#include <vector>

#include "platform/assets/ContentProblem.h"
#include "track/ContentValidator.h"

namespace Vellicor::Scenes {

/*
 * Every file the game loads from its content folder (Resources::Root()), read
 * by the readers the game reads it with, and the rules between the files:
 * - the track's content (TrackContentLoader), then the templates the game
 *   builds for it;
 * - the records read whole: "Daily Rewards", "Achievements", "Missions Data",
 *   "Mission Icons", "Mission Skip Icons" (with a picture for every kind of
 *   mission and way of skipping the sets use), "Character Identifier" (whose
 *   characters and bosses must name models the game builds), "Upgrade Data",
 *   "Reward Type Icons", "Purchase Data" with the store's price table, "Gift
 *   Data", "Leaderboard Data", "Social Message Data", and the names one
 *   catalogue takes from another (a vault gift's picture, a character's store
 *   product), "Daily Reward Icons", "Daily Words", "Daily Word Gift Icons",
 *   "Alphabet Sprites", "Spinner Data";
 * - every animator graph in Animators/ with its poses (Animators/Poses/), and
 *   every model in Models/, and every
 *   graph and model that a template of the game names (the track's pieces,
 *   the runner, the boss, the opening stage, the catalogue's characters);
 * - the sound clips of the game scene, with their takes;
 * - that the level status panel carries its animated missions block;
 * - then the track's rules between files (ContentValidator).
 * The validator (tools/validate_content) prints what Check finds; the game
 * runs the same check at start and refuses content that does not pass. A new
 * asset that the game loads gets one line in Check (see ContentReader.h).
 */
class GameContent {
  public:
    using Proof = ContentValidator::Proof;

    // Every problem, the files' own first, each with its file, field and line.
    // The readers log what they find; a caller that prints the list itself
    // turns the log down first.
    static std::vector<Platform::ContentProblem> Check(Proof proof = Proof::Passable);

    // The start-up's check (without the passability proof, the authoring
    // tool's business), run quietly; the problems, empty when the game can
    // start. Kept for refusal().
    static const std::vector<Platform::ContentProblem>& CheckAtStart();
    // Why the start-up refused the content ("" when it did not): the first
    // problem, and how many more there are.
    static const std::string& refusal();
    static std::string RefusalLine(const std::vector<Platform::ContentProblem>& problems);
};

}  // namespace Vellicor::Scenes
