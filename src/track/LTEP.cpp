/*
 * Validates the environment weights of a level. Tiers 1 to 4 are checked one after another, and a
 * refusal does not stop the loop, so one run can report several. A list whose percentages add up
 * is also tried against EnvironmentSelector::Pick with a draw of 1, since rounding there can
 * differ from rounding in the sum here.
 */
#include "track/LTEP.h"

#include <cmath>
#include <sstream>
#include <string>

#include "platform/assets/ContentReader.h"
#include "track/EnvironmentSelector.h"

namespace Vellicor {

namespace {

constexpr float kPercentageTolerance = 1e-3f;

std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void LTEP::Check(const LTEP& self, Platform::ContentCheck& check) {
    for (int tier = 1; tier <= 4; ++tier) {
        const std::string field = "ltepDictionary." + std::to_string(tier);
        const auto found = self.ltepDictionary.find(tier);
        if (found == self.ltepDictionary.end() || found->second.empty()) {
            check.Refuse(field, "no environments for level tier " + std::to_string(tier));
            continue;
        }
        float sum = 0;
        // Keeps the trial draw below from blaming rounding when Pick returns Unset simply because
        // an entry is Unset.
        bool namesUnset = false;
        for (std::size_t i = 0; i < found->second.size(); ++i) {
            const EnvironmentPercentage& entry = found->second[i];
            sum += entry.percentage;
            if (entry.environment == Environment::Unset) {
                namesUnset = true;
                check.Refuse(Platform::ContentReader::Index(field, i) + ".environment",
                             "Unset is not an environment a level can be planned in");
            }
        }
        if (std::fabs(sum - 100.0f) > kPercentageTolerance) {
            check.Refuse(field, "percentages add up to " + Number(sum) + ", not 100");
        } else if (!namesUnset &&
                   EnvironmentSelector::Pick(found->second, 1.0f) == Environment::Unset) {
            // The draw sums percentage / 100 in single precision, which can
            // stop just short of 1 although the percentages make 100.
            check.Refuse(field,
                         "a draw of 1 falls past the last environment: the weights, summed as "
                         "the draw sums them, stop short of 1");
        }
    }
}

}  // namespace Vellicor
