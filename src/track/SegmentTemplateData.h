#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/ContentFields.h"
#include "platform/math/Vector3.h"
#include "runner/SwipeDirection.h"
#include "track/ObjectName.h"
#include "track/ObjectType.h"
#include "track/PatternEnums.h"
#include "track/PoolObject.h"
#include "track/PossiblePattern.h"

namespace Vellicor {

// A floor collider of a segment, on the "Ground" layer; local to the root. A
// stairway tilts its box so that a ray down gets the slope's normal.
struct FloorBox {
    Platform::Vector3 center;
    Platform::Vector3 size;
    Platform::Vector3 rotation;  // Euler angles in degrees

    static void Fields(auto& self, auto& visit) {
        visit("center", self.center);
        visit("size", self.size);
        visit("rotation", self.rotation, Platform::Optional);
    }
};

// A tutorial input point: a trigger volume across the track that asks for one
// input, with an on-screen hint and one for a TV's remote; local to the root.
struct InputPointBox {
    Platform::Vector3 center;
    Platform::Vector3 size;
    SwipeDirection expectedInput = SwipeDirection::Unset;

    static void Fields(auto& self, auto& visit) {
        visit("center", self.center);
        visit("size", self.size);
        visit("expectedInput", self.expectedInput);
    }
};

// A trigger volume under something low overhead: a jump that rises into it
// stops rising there. Local to the root.
struct CeilingBox {
    Platform::Vector3 center;
    Platform::Vector3 size;

    static void Fields(auto& self, auto& visit) {
        visit("center", self.center);
        visit("size", self.size);
    }
};

// The pattern slots of a segment.
struct PatternableData {
    PatternMode patternMode = PatternMode::Specific;
    std::vector<PossiblePattern> possiblePatterns;

    static void Fields(auto& self, auto& visit) {
        visit("patternMode", self.patternMode, Platform::Optional);
        visit("possiblePatterns", self.possiblePatterns, Platform::Optional);
    }
};

// A segment template as content describes it: what the mapper reads when it
// plans, and what the template builder needs to make the segment's objects.
// Positions are local to the template's root.
struct SegmentTemplateData {
    std::string name;
    ObjectType objectType = ObjectType::Segment;  // the pool pair
    ObjectName objectName = ObjectName::Unset;
    float segmentLength = 0;  // Exit z minus Enter z
    Platform::Vector3 enter;  // anchor "Enter"
    Platform::Vector3 mid;    // anchor "Mid"
    Platform::Vector3 exit;   // anchor "Exit"
    float lowestChunkGround = 0;
    bool isStatic = true;
    std::vector<FloorBox> floor;
    std::vector<InputPointBox> inputPoints;
    std::vector<CeilingBox> ceilings;
    // Where a level's last segment has its finish line, with its gate.
    std::optional<Platform::Vector3> finishLine;
    std::vector<PoolObject> sortedPoolObjects;  // nearest to "Enter" first
    // Indices into sortedPoolObjects by forward offset from "Enter" (the
    // parent's position included), nearest first: the order in which the
    // slot converter walks the list, one slot after the other. In the
    // straight-line order an object far to the side comes after objects
    // further along, so its slot's walk would already have stopped.
    std::vector<int> slotOrder;
    PatternableData patternable;

    // As the file writes it; the loader names it, puts Mid halfway when the
    // file leaves it out and orders the objects.
    static void Fields(auto& self, auto& visit) {
        visit("objectType", self.objectType);
        visit("objectName", self.objectName);
        visit("segmentLength", self.segmentLength);
        visit("enter", self.enter);
        visit("mid", self.mid, Platform::Optional);
        visit("exit", self.exit);
        visit("lowestChunkGround", self.lowestChunkGround, Platform::Optional);
        visit("isStatic", self.isStatic, Platform::Optional);
        visit("floor", self.floor, Platform::Optional);
        visit("inputPoints", self.inputPoints, Platform::Optional);
        visit("ceilings", self.ceilings, Platform::Optional);
        visit("finishLine", self.finishLine);
        visit("objects", self.sortedPoolObjects, Platform::Optional);
        visit("patternable", self.patternable, Platform::Optional);
    }
};

}  // namespace Vellicor
