/*
 * Turns an authored layout into one record per child and rebuilds those records for each use.
 * Baking comes first: it sorts `poolables` and fills both record lists in that order, so one index
 * means the same child in all three. Regenerating copies the baked placement back over the
 * generated records and, when the layout may swap, groups the children by lane, draws a lane order
 * and hands both to PatternManager. The results stay in the pattern, so the next call overwrites
 * them.
 */
#include "track/Pattern.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "track/PatternManager.h"

namespace Vellicor {

void Pattern::Regenerate() {
    // 1. Back to the baked layout; the authored isDeactive and set-up stay.
    const std::size_t count = std::min(poolables.size(), originalPattern.size());
    if (generatedPattern.size() < count)
        generatedPattern.resize(count);
    // An earlier swap may have moved these records; without the reset, each swap would start from
    // the last one's result.
    for (std::size_t i = 0; i < count; ++i) {
        const PatternObject& original = originalPattern[i];
        PatternObject& generated = generatedPattern[i];
        generated.objectType = original.objectType;
        generated.objectName = original.objectName;
        generated.positionWRTEntry = original.positionWRTEntry;
        generated.quaternion = original.quaternion;
        generated.scale = original.scale;
        generated.distanceFromEntrance = original.distanceFromEntrance;
    }
    // 2.
    if (isStatic || !isSwappable)
        return;
    // 3. Lane groups by each child's local x; -1 and 1 themselves are middle.
    left.clear();
    middle.clear();
    right.clear();
    swapInfo.clear();
    for (std::size_t i = 0; i < poolables.size(); ++i) {
        const float x = poolables[i].localPosition.x;
        // A child at x -1.5 goes left, one at -1 or 0.4 middle, one at 1.2 right.
        std::vector<int>& group = x < -1.0f ? left : (x > 1.0f ? right : middle);
        group.push_back(static_cast<int>(i));
    }
    // 4. A permutation of 0, 1, 2 (the identity included).
    swapInfo.push_back(Platform::Random::Range(0, 3));
    int second = Platform::Random::Range(0, 3);
    // Redraws until the value is new: after a first draw of 2, second may be 0, and then only 1
    // ends the loop for third.
    while (second == swapInfo[0])
        second = Platform::Random::Range(0, 3);
    swapInfo.push_back(second);
    int third = Platform::Random::Range(0, 3);
    while (third == swapInfo[0] || third == swapInfo[1])
        third = Platform::Random::Range(0, 3);
    swapInfo.push_back(third);
    // 5.
    if (PatternManager::instance == nullptr) {
        Platform::World* world = Platform::World::CurrentOrNull();
        PatternManager::instance =
            world != nullptr ? world->FindObjectOfType<PatternManager>() : nullptr;
    }
    if (PatternManager::instance == nullptr) {
        Platform::Log::Error("Pattern ", name, ": no PatternManager to exchange its lanes");
        // The records keep their baked lanes here, though the groups and swapInfo are already
        // filled.
        return;
    }
    PatternManager::instance->SwapLanes(left, middle, right, swapInfo, poolables, generatedPattern);
}

bool Pattern::SortPoolables(const PatternChild& p1, const PatternChild& p2) const {
    return (p1.localPosition - enter).sqrMagnitude() < (p2.localPosition - enter).sqrMagnitude();
}

PatternObject Pattern::MakeObject(int index) const {
    const PatternChild& child = poolables[static_cast<std::size_t>(index)];
    PatternObject object;
    object.poolable = index;
    object.objectType = child.objectType;
    object.objectName = child.objectName;
    // The layout's root stands at the origin, so local positions are world ones.
    object.positionWRTEntry = child.localPosition - enter;
    object.quaternion = child.localRotation;
    object.scale = child.localScale;
    // The square sorts like the distance itself and needs no root: an offset of x 3, z 4 gives 25.
    object.distanceFromEntrance = object.positionWRTEntry.sqrMagnitude();
    if (child.objectType == ObjectType::DynamicObstacle)
        object.dynamicData = child.dynamicData;
    return object;
}

void Pattern::Bake() {
    if (!isEditMode)
        return;
    length = exit.z - enter.z;
    originalPattern.clear();
    generatedPattern.clear();
    // Equal distances keep the authored order, so a layout always bakes alike.
    std::stable_sort(
        poolables.begin(), poolables.end(),
        [this](const PatternChild& a, const PatternChild& b) { return SortPoolables(a, b); });
    // Must follow the sort, because MakeObject stores the index in `poolable`.
    for (std::size_t i = 0; i < poolables.size(); ++i) {
        originalPattern.push_back(MakeObject(static_cast<int>(i)));
        generatedPattern.push_back(MakeObject(static_cast<int>(i)));
    }
}

void Pattern::Enlist() {
    if (!isEditMode)
        return;
    Bake();
    Platform::Log::Error("Enlist Happeded");
}

}  // namespace Vellicor
