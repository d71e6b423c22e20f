/*
 * Answers a tool's questions about the menu by reading the game's managers afresh at each call,
 * with no state kept here. A manager that does not exist yet gives an empty, zero, false or -1
 * answer. The two calendar answers share one scan over the reward days. The worn character is
 * worked out from the model under the runner and not from the save, so it can differ from the
 * chosen one.
 */
#include "devtools/MenuReadout.h"

#include <algorithm>

#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/CharacterIdentifier.h"
#include "progress/DailySpinManager.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "progress/RewardManager.h"
#include "runner/PlayerStatsManager.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/ShowcaseManager.h"

namespace DevTools {

namespace {

// Scans upwards from day 0, so the lowest matching day wins. A caller cannot tell a missing
// manager from a calendar without such a day, as both give -1.
int FirstDay(Vellicor::RewardDayType wanted) {
    const Vellicor::RewardManager* rewards = Vellicor::RewardManager::instance;
    if (rewards == nullptr)
        return -1;
    for (int d = 0; d < rewards->DayCount(); ++d) {
        if (rewards->GetDailyRewardStatus(d) == wanted)
            return d;
    }
    return -1;
}

}  // namespace

std::string MenuReadout::Caption(Platform::World& world, std::string_view button) {
    for (Platform::Button* b : world.FindObjectsOfType<Platform::Button>()) {
        if (b->gameObject()->name() != button || !b->gameObject()->activeInHierarchy())
            continue;
        // The first active match settles the answer: if it has no text below it, the caption is
        // empty and later buttons of the same name are not tried.
        if (const auto* text = b->gameObject()->GetComponentInChildren<Platform::Text>())
            return text->text;
        return {};
    }
    return {};
}

int MenuReadout::CalendarDayDue() {
    return FirstDay(Vellicor::RewardDayType::Unlocked);
}

int MenuReadout::CalendarDayByVideo() {
    return FirstDay(Vellicor::RewardDayType::ContinueWithAd);
}

bool MenuReadout::FreeSpinDue() {
    return Vellicor::DailySpinManager::instance != nullptr &&
           Vellicor::DailySpinManager::instance->freeSpinAvailable;
}

std::int64_t MenuReadout::NextFreeSpinSeconds() {
    const Vellicor::GameDataManager* save = Vellicor::GameDataManager::instance;
    // Whole-number division drops the part of a second, so 12.9 s reads as 12.
    return save != nullptr
               ? save->gameData.nextDailySpinTime.ticks / Platform::TimeSpan::TicksPerSecond
               : 0;
}

std::string MenuReadout::ChosenCharacter() {
    const Vellicor::GameDataManager* save = Vellicor::GameDataManager::instance;
    // A save without a choice reads the same as no save at all: empty.
    return save != nullptr ? save->gameData.selectedCharacterID.value_or("") : "";
}

bool MenuReadout::Owns(std::string_view character) {
    const Vellicor::GameDataManager* save = Vellicor::GameDataManager::instance;
    if (save == nullptr)
        return false;
    const auto& owned = save->gameData.unlockedCharacterIDs;
    return std::find(owned.begin(), owned.end(), character) != owned.end();
}

bool MenuReadout::OnATv() {
    return Vellicor::SelectedUIControlller::AmazonTvChecker();
}

std::string MenuReadout::LedgerChangesByReason() {
    const auto& counts = Vellicor::Ledger::tally().changesByReason;
    std::string out;
    for (std::size_t r = 0; r < counts.size(); ++r) {
        // The index doubles as the LedgerReason value, so counts of 0, 3, 0, 1 name reasons 1 and
        // 3 only.
        if (counts[r] == 0)
            continue;
        out += (out.empty() ? "" : ", ") +
               std::string(Platform::NameOf(static_cast<Vellicor::LedgerReason>(r))) + " " +
               std::to_string(counts[r]);
    }
    return out.empty() ? "none" : out;
}

// The model is made from the character's recipe, whose root carries the
// recipe's name, directly under the runner's stats object.
std::string MenuReadout::WornCharacter() {
    const Vellicor::PlayerStatsManager* stats = Vellicor::PlayerStatsManager::instance;
    const Vellicor::ShowcaseManager* showcase = Vellicor::ShowcaseManager::instance;
    if (stats == nullptr || stats->playerModelTransform == nullptr || showcase == nullptr ||
        showcase->characterIdentifier == nullptr)
        return {};
    const Platform::Transform* root = stats->playerModelTransform;
    // Climbs from the model's transform until the parent is the stats object, which leaves the
    // recipe's root. Outside that object the climb ends at the topmost transform.
    while (root->parent() != nullptr && root->parent() != stats->thisTransform)
        root = root->parent();
    const std::string& model = root->gameObject()->name();
    for (const Vellicor::Character& c : showcase->characterIdentifier->characters) {
        const std::string& recipe = c.characterInfo;
        // A recipe may be a path: "a/b" matches a model named either "a/b" or "b".
        const std::size_t slash = recipe.rfind('/');
        const std::string_view last = slash == std::string::npos
                                          ? std::string_view(recipe)
                                          : std::string_view(recipe).substr(slash + 1);
        if (model == recipe || model == last)
            return c.uniqueId;
    }
    // An unmatched model still reports its name, which sets it apart from the empty answer for no
    // model.
    return "model " + model;
}

}  // namespace DevTools
