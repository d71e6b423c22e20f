#pragma once

#include <map>
#include <string>
#include <vector>

#include "progress/MissionsType.h"

namespace Platform {
class ContentCheck;
}

namespace Vellicor {

// One mission: a count of one kind of gameplay event, and what skipping it costs.
struct Mission {
    MissionsType currentMissionType = MissionsType::Unset;
    std::string missionText;
    int missionGoal_Int = 0;
    MissionSkipWay skipWay = MissionSkipWay::Unset;
    int skipWayCount = 0;  // ads, coins or gems, by skipWay

    static void Fields(auto& self, auto& visit) {
        visit("currentMissionType", self.currentMissionType);
        visit("missionText", self.missionText);
        visit("missionGoal_Int", self.missionGoal_Int);
        visit("skipWay", self.skipWay);
        visit("skipWayCount", self.skipWayCount);
    }
};

// Four missions, one per saved slot.
struct MissionSet {
    static constexpr int kMissions = 4;

    std::vector<Mission> missions;

    static void Fields(auto& self, auto& visit) { visit("missions", self.missions); }
};

// The "Missions Data" asset: the mission sets, played in order.
struct MissionsData {
    static constexpr const char* kPath = "Missions Data";

    std::vector<MissionSet> missionSets;

    static void Fields(auto& self, auto& visit) { visit("missionSets", self.missionSets); }
    static void Check(const MissionsData& self, Platform::ContentCheck& check);
};

// The "Mission Icons" asset: the picture of each kind of mission (Done: a
// finished one).
struct MissionIcons {
    static constexpr const char* kPath = "Mission Icons";

    std::map<MissionsType, std::string> missionIcons;

    static void Fields(auto& self, auto& visit) { visit("missionIcons", self.missionIcons); }
};

// The "Mission Skip Icons" asset: the picture of each way of skipping.
struct MissionSkipIcons {
    static constexpr const char* kPath = "Mission Skip Icons";

    std::map<MissionSkipWay, std::string> missionSkipIcons;

    static void Fields(auto& self, auto& visit) {
        visit("missionSkipIcons", self.missionSkipIcons);
    }
};

}  // namespace Vellicor
