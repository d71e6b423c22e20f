#include "progress/MissionsData.h"

#include <string>

#include "platform/assets/ContentReader.h"

namespace Vellicor {

// The panel and the save hold four slots, so a set of any other size would
// leave a slot without a mission or a mission without a slot.
void MissionsData::Check(const MissionsData& self, Platform::ContentCheck& check) {
    if (self.missionSets.empty())
        check.Refuse("missionSets", "no mission sets; a new save starts on the first");
    for (std::size_t s = 0; s < self.missionSets.size(); ++s) {
        const std::string set = "missionSets[" + std::to_string(s) + "]";
        const std::vector<Mission>& missions = self.missionSets[s].missions;
        if (missions.size() != MissionSet::kMissions) {
            check.Refuse(set + ".missions", "holds " + std::to_string(missions.size()) +
                                                " missions; a set holds exactly 4");
        }
        for (std::size_t m = 0; m < missions.size(); ++m) {
            const std::string at = set + ".missions[" + std::to_string(m) + "]";
            const Mission& mission = missions[m];
            if (mission.currentMissionType == MissionsType::Unset ||
                mission.currentMissionType == MissionsType::Done) {
                check.Refuse(at + ".currentMissionType", "is not a kind of mission");
            }
            if (mission.missionGoal_Int <= 0)
                check.Refuse(at + ".missionGoal_Int", "must be above 0");
            if (mission.skipWayCount < 0)
                check.Refuse(at + ".skipWayCount", "must not be below 0");
        }
    }
}

}  // namespace Vellicor
