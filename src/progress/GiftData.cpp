/*
 * Validates the gift sets of both vaults and picks the set that a given opening pays. Check sends
 * each vault's list through one helper, which walks sets and then gifts and names every problem by
 * its full field path. SetFor relies on no state and returns a pointer into the caller's vector,
 * so the result lasts only as long as that vector is unchanged.
 */
#include "progress/GiftData.h"

#include <algorithm>
#include <string>

#include "platform/assets/ContentReader.h"

namespace Vellicor {

namespace {

void CheckSets(const std::vector<GiftDataSet>& sets, const char* field, const char* vault,
               Platform::ContentCheck& check) {
    if (sets.empty()) {
        check.Refuse(field, std::string("no gift sets; the ") + vault +
                                " pays its last set at every opening");
        return;
    }
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const std::string at = std::string(field) + "[" + std::to_string(s) + "]";
        if (sets[s].gifts.empty()) {
            check.Refuse(at + ".gifts", "no gifts; an opening would pay nothing");
            continue;
        }
        for (std::size_t g = 0; g < sets[s].gifts.size(); ++g) {
            const Gift& gift = sets[s].gifts[g];
            // The path pins down one gift, such as "retentionVaultDataSets[1].gifts[0]" for the
            // first gift of the second set.
            const std::string giftAt = at + ".gifts[" + std::to_string(g) + "]";
            if (gift.currentRewardType == RewardType::Unset)
                check.Refuse(giftAt + ".currentRewardType", "Unset grants nothing");
            if (gift.giftAmount_Int <= 0)
                check.Refuse(giftAt + ".giftAmount_Int", "must be above 0");
        }
    }
}

}  // namespace

void GiftData::Check(const GiftData& self, Platform::ContentCheck& check) {
    CheckSets(self.levelCompleteVaultDataSets, "levelCompleteVaultDataSets", "level vault", check);
    CheckSets(self.retentionVaultDataSets, "retentionVaultDataSets", "premium vault", check);
}

const GiftDataSet* GiftData::SetFor(const std::vector<GiftDataSet>& sets, int opening) {
    if (sets.empty())
        return nullptr;
    // The empty list has to be gone by here: last would be -1, and std::clamp needs its lower
    // bound no higher than its upper.
    const int last = static_cast<int>(sets.size()) - 1;
    return &sets[static_cast<std::size_t>(std::clamp(opening, 0, last))];
}

}  // namespace Vellicor
