/*
 * Chooses a level's environment in three steps: tutorial, fixed table, then a weighted draw among
 * the entries of the level's tier. Every call shares the static lTEP.
 */
#include "track/EnvironmentSelector.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "progress/LevelTier.h"
#include "track/TrackContentLoader.h"

namespace Vellicor {

Environment EnvironmentSelector::SelectEnvironment(int lvlNo) {
    // Runs before the early returns, so even a tutorial level fills lTEP. While it stays null,
    // each call tries to load it again.
    if (!lTEP)
        lTEP = TrackContentLoader().LoadLTEP();
    if (lvlNo < 2)
        return Environment::Tutorial;
    for (const auto& [level, environment] : kFixedLevels) {
        if (lvlNo == level)
            return environment;
    }
    // Drawn before the tier is looked up, so a tier without entries still uses up a random number;
    // tutorial and fixed levels use none.
    const float r = Platform::Random::value();
    const int tier = LevelTier::GetLevelTier(lvlNo);
    const std::vector<EnvironmentPercentage>* entries = nullptr;
    if (lTEP) {
        const auto found = lTEP->ltepDictionary.find(tier);
        if (found != lTEP->ltepDictionary.end())
            entries = &found->second;
    }
    if (entries == nullptr || entries->empty()) {
        Platform::Log::Error("EnvironmentSelector: no environments for level tier ", tier,
                             " (level ", lvlNo, ")");
        return Environment::Unset;
    }
    const Environment picked = Pick(*entries, r);
    if (picked != Environment::Unset)
        return picked;
    // The weights stop short of 1: the draw falls past the last entry.
    const Environment last = entries->back().environment;
    Platform::Log::Error("EnvironmentSelector: the weights of level tier ", tier,
                         " add up to less than 100; level ", lvlNo, " takes ",
                         Platform::NameOf(last));
    return last;
}

Environment EnvironmentSelector::Pick(const std::vector<EnvironmentPercentage>& entries, float r) {
    float sum = 0;
    for (const EnvironmentPercentage& entry : entries) {
        // With weights 30 and 70, a draw of 0.2 stops at the first entry, and 0.5 passes 0.3 and
        // stops at the second.
        sum += entry.percentage / 100.0f;
        if (r <= sum)
            return entry.environment;
    }
    return Environment::Unset;
}

}  // namespace Vellicor
