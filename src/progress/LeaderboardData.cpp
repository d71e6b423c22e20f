/*
 * Validates the fixed leaderboard entries in one pass, comparing each score with the one before it
 * and reporting problems by the entry's index.
 */
#include "progress/LeaderboardData.h"

#include <string>

#include "platform/assets/ContentReader.h"

namespace Vellicor {

void LeaderboardData::Check(const LeaderboardData& self, Platform::ContentCheck& check) {
    for (std::size_t i = 0; i < self.leaderboardData.size(); ++i) {
        const std::string at = "leaderboardData[" + std::to_string(i) + "]";
        if (self.leaderboardData[i].name.empty())
            check.Refuse(at + ".name", "empty");
        // The first entry has nothing before it to compare with. Equal neighbours pass: 900, 900,
        // 500 is accepted, while 500, 900 is refused at index 1.
        if (i > 0 && self.leaderboardData[i].highScore > self.leaderboardData[i - 1].highScore) {
            check.Refuse(at + ".highScore",
                         std::to_string(self.leaderboardData[i].highScore) + " is above the " +
                             std::to_string(self.leaderboardData[i - 1].highScore) +
                             " before it; the list is shown as written, best first");
        }
    }
}

}  // namespace Vellicor
