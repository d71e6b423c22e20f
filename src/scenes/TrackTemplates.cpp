/*
 * Fills the template registry by handing it to one registration function per family of pieces.
 * Only the segment and prop families also take the content, so load that before the call.
 */
#include "scenes/TrackTemplates.h"

#include "scenes/CollectibleTemplates.h"
#include "scenes/MovingCarTemplates.h"
#include "scenes/ObstacleTemplates.h"
#include "scenes/ParkingGateTemplates.h"
#include "scenes/PropTemplates.h"
#include "scenes/SegmentTemplates.h"

namespace Vellicor::Scenes {

void RegisterTrackTemplates(const TrackContent& content, Platform::TemplateRegistry& registry) {
    RegisterSegmentTemplates(content, registry);
    RegisterObstacleTemplates(registry);
    RegisterParkingGateTemplates(registry);
    RegisterMovingCarTemplates(registry);
    RegisterCollectibleTemplates(registry);
    RegisterPropTemplates(content, registry);
}

}  // namespace Vellicor::Scenes
