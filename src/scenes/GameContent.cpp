/*
 * Checks the content folder by running the game's own readers over it and gathering their problems
 * in one list, then compares what one file or template names with what another provides. The order
 * in Check matters: records read early feed the link checks, and the templates registered from the
 * track are built in a scratch world to learn which models and animator graphs they need. Problems
 * that still lack a line number get one at the end, from the text of their file. CheckAtStart runs
 * all this with the log silenced and keeps both the list and its one-line summary, which refusal()
 * hands out later.
 */
#include "scenes/GameContent.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/PoseLibrary.h"
#include "platform/animation/PosedModel.h"
#include "platform/assets/ContentReader.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelLibrary.h"
#include "platform/services/StoreListing.h"
#include "platform/storage/File.h"
#include "progress/Achievements.h"
#include "progress/CharacterIdentifier.h"
#include "progress/DailyRewardIcons.h"
#include "progress/DailyRewards.h"
#include "progress/DailyWords.h"
#include "progress/GiftData.h"
#include "progress/LeaderboardData.h"
#include "progress/MissionsData.h"
#include "progress/PurchaseData.h"
#include "progress/RewardTypeIcons.h"
#include "progress/SocialMessageData.h"
#include "progress/SpinnerData.h"
#include "progress/UpgradeData.h"
#include "scenes/BossTemplate.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/GameScene.h"
#include "scenes/PanelTemplates.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/TrackTemplates.h"
#include "services/PurchaseManager.h"
#include "track/TrackContentLoader.h"
#include "ui/screens/MissionsItemUI.h"

namespace Vellicor::Scenes {

namespace {

namespace fs = std::filesystem;
using Platform::ContentProblem;

constexpr std::string_view kAnimatorsFolder = "Animators";

// A record the game reads whole by its load path.
template <class R>
std::shared_ptr<const R> CheckRecord(std::vector<ContentProblem>& out) {
    // A null result means the record could not be used. The reasons are then in `out`, and the
    // checks between records skip it.
    return Platform::Resources::Read<R>(R::kPath, out);
}

// Every record of a folder the game reads with Resources::LoadAll.
template <class R>
void CheckFolder(std::string_view folder, std::vector<ContentProblem>& out) {
    for (const std::string& path : Platform::Resources::ListFolder(folder, &out))
        Platform::Resources::Read<R>(path, out);
}

// The models and animator graphs that templates name, each with the first
// template that names it.
struct Named {
    std::map<std::string, std::string> models;
    std::map<std::string, std::string> graphs;
};

// Builds each template dormant in a scratch world of its own and reads the
// names its renderers and animators were given.
Named NamesOf(const std::vector<const Platform::Template*>& recipes) {
    Named named;
    // Remembered because building templates in a second world must not leave the caller's world
    // displaced; it is made current again below.
    Platform::World* previous = Platform::World::CurrentOrNull();
    {
        // The inner block ends the scratch world, and every object built in it, before the
        // previous world is made current. Names are therefore copied out as strings, not kept as
        // pointers to components.
        Platform::World scratch;
        for (const Platform::Template* recipe : recipes) {
            // A copy is switched off, so the recipe that the game itself builds from keeps its own
            // active flag.
            Platform::Template dormant = *recipe;
            dormant.active = false;
            Platform::GameObject* root = scratch.Instantiate(dormant);
            for (const Platform::MeshRenderer* renderer :
                 root->GetComponentsInChildren<Platform::MeshRenderer>(true)) {
                // An empty name asks for no file. For the others emplace leaves an existing entry
                // alone, so a model shared by several templates is reported under the first one in
                // the order of `recipes`.
                if (!renderer->model.empty())
                    named.models.emplace(renderer->model, recipe->name);
            }
            for (const Platform::PosedModel* body :
                 root->GetComponentsInChildren<Platform::PosedModel>(true)) {
                if (!body->modelName().empty())
                    named.models.emplace(body->modelName(), recipe->name);
            }
            for (const Platform::Animator* animator :
                 root->GetComponentsInChildren<Platform::Animator>(true)) {
                if (!animator->graphName().empty())
                    named.graphs.emplace(animator->graphName(), recipe->name);
            }
        }
    }
    if (previous != nullptr)
        previous->MakeCurrent();
    return named;
}

// The catalogue's characters name their models and their bosses' as
// templates of the scene: each must be one of the right kind. Those templates
// join the ones whose models and graphs are checked.
void CheckCharacterTemplates(std::vector<const Platform::Template*>& recipes,
                             std::vector<ContentProblem>& out) {
    // Check has already read this catalogue and reported its problems, so those of this second
    // reading are dropped; otherwise each would be listed twice.
    std::vector<ContentProblem> unused;
    const auto catalogue =
        Platform::Resources::Read<CharacterIdentifier>(CharacterIdentifier::kPath, unused);
    if (catalogue == nullptr)
        return;  // its own problems are listed
    const std::string file = std::string(CharacterIdentifier::kPath) + ".json";
    // The flag picks the kind that is expected: a boss's model named where a runner belongs is a
    // problem even though such a template exists. A name that fails is reported and does not join
    // `recipes`.
    auto check = [&](const std::string& field, const std::string& name, bool runner) {
        const bool known =
            runner ? CharacterTemplates::IsRunner(name) : CharacterTemplates::IsBoss(name);
        if (!known) {
            out.push_back({file, field,
                           "\"" + name + "\" is no " + (runner ? "character's" : "boss's") +
                               " model the game builds"});
            return;
        }
        const Platform::Template* recipe = CharacterTemplates::All().Find(name);
        // Several characters may name the same boss. Comparing addresses keeps a template from
        // being built and searched again for each of them.
        if (std::find(recipes.begin(), recipes.end(), recipe) == recipes.end())
            recipes.push_back(recipe);
    };
    check("maleBossModel", catalogue->maleBossModel, false);
    check("femaleBossModel", catalogue->femaleBossModel, false);
    for (std::size_t i = 0; i < catalogue->characters.size(); ++i) {
        const Character& c = catalogue->characters[i];
        // The path must match the file's structure, because PlaceLines searches for it: the third
        // character gives "characters[2].characterInfo" and "characters[2].bossModel".
        const std::string at = "characters[" + std::to_string(i) + "].";
        check(at + "characterInfo", c.characterInfo, true);
        check(at + "bossModel", c.bossModel, false);
    }
}

bool IsFile(const fs::path& path) {
    // With an error code the query does not throw; a path that cannot be examined simply counts as
    // no file.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Works in two directions: first the graphs that are in the folder are read, whether or not a
// template uses them, then the graphs that templates name are looked for among the files.
void CheckGraphs(const fs::path& root, const Named& named, std::vector<ContentProblem>& out) {
    const fs::path folder = root / kAnimatorsFolder;
    std::error_code error;
    // Without the folder the rest would add a line for each graph named, so one problem stands for
    // them all.
    if (!fs::is_directory(folder, error)) {
        Platform::ContentReader::Note(out, {std::string(kAnimatorsFolder), "", "missing folder"});
        return;
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        // The iterator does not descend, so the Poses folder is passed over here and left to
        // PoseLibrary. "Run.json" would be read under the name "Run".
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    }
    // A directory is listed in no particular order. Sorting keeps the report the same from one
    // machine to the next, which also matters for refusal(), since it quotes the first problem.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        Platform::AnimatorController::Read(name, out);
    // The poses of the graphs' clips, beside them.
    const std::vector<ContentProblem> poses = Platform::PoseLibrary::Check(root);
    out.insert(out.end(), poses.begin(), poses.end());
    for (const auto& [graph, by] : named.graphs) {
        const std::string file = std::string(kAnimatorsFolder) + "/" + graph + ".json";
        // Presence is enough here, because the contents of the files that exist were read above.
        if (!IsFile(root / file))
            out.push_back({file, "", "missing, but the template \"" + by + "\" plays it"});
    }
}

void CheckModels(const fs::path& root, const Named& named, std::vector<ContentProblem>& out) {
    // Runs before the folder test below, so that a missing folder is reported by the library's own
    // check and not passed over in silence.
    const std::vector<ContentProblem> models = Platform::ModelLibrary::Check(root);
    out.insert(out.end(), models.begin(), models.end());
    std::error_code error;
    // A missing folder is one line, not one per model.
    if (!fs::is_directory(root / Platform::ModelLibrary::kFolder, error))
        return;
    for (const auto& [model, by] : named.models) {
        const std::string file =
            std::string(Platform::ModelLibrary::kFolder) + "/" + model + ".json";
        if (!IsFile(root / file))
            out.push_back({file, "", "missing, but the template \"" + by + "\" draws it"});
    }
}

// Lines for the problems found after reading (the rules between files), from
// the files' texts.
void PlaceLines(const fs::path& root, std::vector<ContentProblem>& problems) {
    // Texts already read, by file name, so a file with many problems is read from disk once.
    std::map<std::string, std::string> texts;
    for (ContentProblem& problem : problems) {
        // Left alone are problems that a reader has already placed, those without a field to
        // search for, and those whose "file" is a folder, a template or another format.
        if (problem.line > 0 || problem.field.empty() || !problem.file.ends_with(".json"))
            continue;
        auto text = texts.find(problem.file);
        // A file that cannot be read is remembered as empty text, so it is not tried again for its
        // next problem.
        if (text == texts.end())
            text = texts
                       .emplace(problem.file,
                                Platform::File::ReadAll(root / problem.file).value_or(""))
                       .first;
        problem.line = Platform::JsonText::LineOf(text->second, problem.field);
    }
}

// The store stand-in's price table, which must list every product the game sells.
void CheckStoreListing(std::vector<ContentProblem>& out) {
    const auto listing = Platform::Resources::Read<Platform::StoreListing>(
        Platform::StoreListing::kPath, out);
    // The reading has reported why there is no table. Going on would add a line for each product
    // as well.
    if (listing == nullptr)
        return;
    for (const std::string& id : PurchaseManager::CatalogueIds()) {
        const bool listed = std::any_of(listing->products.begin(), listing->products.end(),
                                        [&](const auto& entry) { return entry.productId == id; });
        if (!listed) {
            Platform::ContentReader::Note(
                out, {Platform::Resources::FileOf(Platform::StoreListing::kPath), "products",
                      "no \"" + id + "\", which the game sells"});
        }
    }
}

// The vaults' gifts show their reward type's picture, and a character sold
// for money is bought by its store product: each must be there. One line per
// missing name, at the first place that uses it.
void CheckCatalogueLinks(const GiftData* gifts, const RewardTypeIcons* icons,
                         const CharacterIdentifier* characters, std::vector<ContentProblem>& out) {
    // The two halves are independent: a broken gift or icon file skips the vaults but still lets
    // the characters' products be checked.
    if (gifts != nullptr && icons != nullptr) {
        // Shared by both vaults through the lambda's capture, so a type that the first vault has
        // reported is not repeated for the second.
        std::vector<RewardType> reported;
        const auto checkVault = [&](const std::vector<GiftDataSet>& sets, const char* field) {
            for (std::size_t s = 0; s < sets.size(); ++s) {
                for (std::size_t g = 0; g < sets[s].gifts.size(); ++g) {
                    const RewardType type = sets[s].gifts[g].currentRewardType;
                    // An unset type needs no picture. One that has its sprite, or was reported
                    // before, needs no line either.
                    if (type == RewardType::Unset || icons->SpriteOf(type) != nullptr ||
                        std::find(reported.begin(), reported.end(), type) != reported.end())
                        continue;
                    reported.push_back(type);
                    // The path leads to the very gift: set 1, gift 0 of the first vault gives
                    // "levelCompleteVaultDataSets[1].gifts[0].currentRewardType".
                    Platform::ContentReader::Note(
                        out, {Platform::Resources::FileOf(GiftData::kPath),
                              std::string(field) + "[" + std::to_string(s) + "].gifts[" +
                                  std::to_string(g) + "].currentRewardType",
                              Platform::ToText(type) + " has no picture in \"" +
                                  RewardTypeIcons::kPath + "\""});
                }
            }
        };
        checkVault(gifts->levelCompleteVaultDataSets, "levelCompleteVaultDataSets");
        checkVault(gifts->retentionVaultDataSets, "retentionVaultDataSets");
    }
    if (characters == nullptr)
        return;
    const auto sold = PurchaseManager::CatalogueIds();
    for (std::size_t i = 0; i < characters->characters.size(); ++i) {
        const Character& character = characters->characters[i];
        // The product id matters only for characters priced in money; what the others carry in
        // `sku` is not looked at.
        if (character.priceType != PriceType::Money ||
            std::find(sold.begin(), sold.end(), character.sku) != sold.end())
            continue;
        Platform::ContentReader::Note(
            out, {Platform::Resources::FileOf(CharacterIdentifier::kPath),
                  "characters[" + std::to_string(i) + "].sku",
                  "\"" + character.sku + "\" is not a product the game sells"});
    }
}

// Every kind of mission the sets use, and a finished one, has its picture, and
// every way of skipping that they offer has its own.
// (A file with problems of its own has them listed already.)
void CheckMissionIcons(const MissionsData* data, const MissionIcons* icons,
                       const MissionSkipIcons* skips, std::vector<ContentProblem>& out) {
    // All three are needed, because the missions say which pictures the other two must hold.
    if (data == nullptr || icons == nullptr || skips == nullptr)
        return;
    const std::string iconsFile = Platform::Resources::FileOf(MissionIcons::kPath);
    const std::string skipsFile = Platform::Resources::FileOf(MissionSkipIcons::kPath);
    // Asked for separately because a finished mission shows this picture even when no set lists
    // "Done" as a mission's type.
    if (!icons->missionIcons.contains(MissionsType::Done))
        Platform::ContentReader::Note(out, {iconsFile, "missionIcons", "no \"Done\" picture"});
    // Sets fold repeated uses into one entry, so a picture missing for ten missions gives one
    // line, and they keep the lines in the order of the enum values.
    std::set<MissionsType> kinds;
    std::set<MissionSkipWay> ways;
    for (const MissionSet& set : data->missionSets) {
        for (const Mission& mission : set.missions) {
            kinds.insert(mission.currentMissionType);
            ways.insert(mission.skipWay);
        }
    }
    for (MissionsType kind : kinds) {
        if (!icons->missionIcons.contains(kind)) {
            Platform::ContentReader::Note(
                out, {iconsFile, "missionIcons",
                      "no \"" + std::string(Platform::NameOf(kind)) + "\", which a mission is"});
        }
    }
    for (MissionSkipWay way : ways) {
        // Unset stands for a mission that offers no way of skipping, so it needs no picture.
        if (way != MissionSkipWay::Unset && !skips->missionSkipIcons.contains(way)) {
            Platform::ContentReader::Note(
                out, {skipsFile, "missionSkipIcons",
                      "no \"" + std::string(Platform::NameOf(way)) + "\", which a mission offers"});
        }
    }
}

// The level status panel hands over to its end buttons through its animated
// missions block; a template without one would lean on the stand-by alone.
void CheckLevelStatusMissions(std::vector<ContentProblem>& out) {
    Platform::World* previous = Platform::World::CurrentOrNull();
    // Declared outside the block because the panel and its blocks are gone once the scratch world
    // ends.
    bool carried = false;
    {
        Platform::World scratch;
        Platform::Template dormant = LevelStatusPanelTemplate();
        dormant.active = false;
        Platform::GameObject* root = scratch.Instantiate(dormant);
        // One animated block is enough, wherever it sits in the panel.
        for (const MissionsItemUI* block : root->GetComponentsInChildren<MissionsItemUI>(true))
            carried = carried || block->animate;
    }
    if (previous != nullptr)
        previous->MakeCurrent();
    if (!carried) {
        // A template has no file or field, so its name stands in the file's place and the empty
        // field makes PlaceLines pass it by.
        Platform::ContentReader::Note(
            out, {"Level Status Panel", "", "carries no animated missions block"});
    }
}

// Created on first use and kept for the whole run, so the references that CheckAtStart returns
// stay valid.
std::vector<ContentProblem>& StartProblems() {
    static std::vector<ContentProblem> problems;
    return problems;
}

std::string& Refusal() {
    static std::string line;
    return line;
}

}  // namespace

// A root that is not a folder ends the check with that one problem. Otherwise the checks run to
// the end whatever they find, so a single run lists the problems of all files together.
std::vector<ContentProblem> GameContent::Check(Proof proof) {
    const fs::path root = Platform::Resources::Root();
    std::vector<ContentProblem> out;
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        Platform::ContentReader::Note(out, {root.string(), "", "not a folder"});
        return out;
    }

    TrackContentLoader loader(root);
    const TrackContent& track = loader.LoadAll();
    // This assignment replaces the list, so it must stay ahead of the checks that append to it.
    out = track.problems;
    // The registry must outlive `recipes`, which points at the templates inside it.
    Platform::TemplateRegistry templates;
    RegisterTrackTemplates(track, templates);

    // Every asset the game reads whole, one line each.
    CheckRecord<DailyRewards>(out);
    CheckRecord<Achievements>(out);
    // Results are kept where a later check compares records; the other reads are made for their
    // problems alone.
    const auto missions = CheckRecord<MissionsData>(out);
    const auto missionIcons = CheckRecord<MissionIcons>(out);
    const auto skipIcons = CheckRecord<MissionSkipIcons>(out);
    CheckMissionIcons(missions.get(), missionIcons.get(), skipIcons.get(), out);
    CheckLevelStatusMissions(out);
    const auto characters = CheckRecord<CharacterIdentifier>(out);
    CheckRecord<UpgradeData>(out);
    CheckRecord<PurchaseData>(out);
    CheckStoreListing(out);
    const auto icons = CheckRecord<RewardTypeIcons>(out);
    const auto gifts = CheckRecord<GiftData>(out);
    CheckRecord<LeaderboardData>(out);
    CheckRecord<SocialMessageData>(out);
    CheckCatalogueLinks(gifts.get(), icons.get(), characters.get(), out);
    CheckRecord<DailyRewardIcons>(out);
    CheckRecord<DailyWords>(out);
    CheckRecord<DailyWordGiftIcons>(out);
    CheckRecord<AlphabetSprites>(out);
    CheckRecord<SpinnerData>(out);

    std::vector<const Platform::Template*> recipes;
    for (const auto& [name, recipe] : templates.all())
        recipes.push_back(&recipe);
    // Returned by value, so it needs a local to live in while `recipes` holds its address.
    const Platform::Template stage = InitialStageTemplate();
    recipes.push_back(&PlayerTemplate());
    recipes.push_back(&BossTemplate());
    recipes.push_back(&stage);
    // Must come before NamesOf, or the models and graphs of the catalogue's characters would not
    // be looked for.
    CheckCharacterTemplates(recipes, out);
    const Named named = NamesOf(recipes);
    CheckGraphs(root, named, out);
    CheckModels(root, named, out);

    for (const char* clip : SoundClips::kAll)
        Platform::AudioClip::Check(clip, out);

    const std::vector<ContentProblem> between =
        ContentValidator().Validate(track, &templates, proof);
    // Validate repeats the loading's problems first.
    out.insert(out.end(), between.begin() + static_cast<std::ptrdiff_t>(track.problems.size()),
               between.end());
    // Last, so that it sees the problems of all the checks above.
    PlaceLines(root, out);
    return out;
}

// Each call replaces the stored list and summary, so a reference from an earlier call shows the
// newer result.
const std::vector<ContentProblem>& GameContent::CheckAtStart() {
    // The level is saved and put back after the check, so only the check itself runs unlogged.
    const Platform::LogLevel level = Platform::Log::minimumLevel();
    Platform::Log::SetMinimumLevel(Platform::LogLevel::None);
    StartProblems() = Check(Proof::None);
    Platform::Log::SetMinimumLevel(level);
    Refusal() = RefusalLine(StartProblems());
    return StartProblems();
}

// Also empty before CheckAtStart has run, so it speaks of the content only after that.
const std::string& GameContent::refusal() {
    return Refusal();
}

// Two problems end in "(and 1 more; validate_content lists both)", five in "(and 4 more;
// validate_content lists them all)". A single problem stands without a suffix, and an empty list
// returns before front() is reached.
std::string GameContent::RefusalLine(const std::vector<ContentProblem>& problems) {
    if (problems.empty())
        return "";
    std::ostringstream line;
    line << problems.front();
    if (problems.size() > 1) {
        line << " (and " << problems.size() - 1 << " more; validate_content lists "
             << (problems.size() == 2 ? "both" : "them all") << ")";
    }
    return line.str();
}

}  // namespace Vellicor::Scenes
