#pragma once

#include <string>
#include <vector>

namespace Platform {
class ContentCheck;
}

namespace Vellicor {

// One fixed entry of the local leaderboard.
struct PlayerData {
    std::string name;
    int highScore = 0;

    static void Fields(auto& self, auto& visit) {
        visit("name", self.name);
        visit("highScore", self.highScore);
    }
};

// The "Leaderboard Data" asset: the names and scores the leaderboard places
// the player among, best first (the leaderboard shows them as written).
struct LeaderboardData {
    static constexpr const char* kPath = "Leaderboard Data";

    std::vector<PlayerData> leaderboardData;

    static void Fields(auto& self, auto& visit) { visit("leaderboardData", self.leaderboardData); }
    // Scores that never rise down the list, and a name for each.
    static void Check(const LeaderboardData& self, Platform::ContentCheck& check);
};

}  // namespace Vellicor
