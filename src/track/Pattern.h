#pragma once

#include <string>
#include <vector>

#include "platform/assets/ContentFields.h"
#include "platform/math/Vector3.h"
#include "track/Environment.h"
#include "track/PatternChild.h"
#include "track/PatternObject.h"

namespace Vellicor {

/*
 * A reusable layout of pooled objects that a segment's slot can take instead
 * of the segment's own objects. Its children are the authored layout; baking
 * (Enlist) orders them by squared distance to "enter" and makes one record per
 * child in `originalPattern` and a separate one in `generatedPattern`.
 *
 * Each use converts `generatedPattern` after Regenerate, which rebuilds it from
 * `originalPattern` and, for a swappable layout that is not static, deals the
 * three lanes (x below -1, -1 to 1, above 1) to a random order of lane
 * centres. A pattern is one shared object however many slots name it, so
 * every use draws a new order.
 */
class Pattern {
  public:
    virtual ~Pattern() = default;

    std::string name;                              // the layout's file name
    Environment environment = Environment::Unset;  // a label only
    std::vector<PatternChild> poolables;           // nearest to "enter" first once baked
    std::vector<PatternObject> originalPattern;
    std::vector<PatternObject> generatedPattern;  // one record per child, same order
    Platform::Vector3 enter;                      // positions of the layout's start and end
    Platform::Vector3 exit;
    float length = 0;  // exit z minus enter z
    bool isStatic = false;
    float staticPossibility = 0.1f;
    bool isSwappable = false;
    // Working lane groups: indices into `poolables`.
    std::vector<int> left;
    std::vector<int> middle;
    std::vector<int> right;
    std::vector<int> swapInfo;  // the drawn lane order
    // Variation settings that nothing reads yet.
    bool isShufflable = false;
    std::vector<std::vector<int>> shufflableObjects;
    bool isDeactivable = false;
    std::vector<int> deactivableObject;
    float deactivatePossibility = 0;
    bool isReplacable = false;
    std::vector<int> raplacableObjects;
    bool isResizable = false;
    float resizeValue = 0;
    bool isEditMode = true;

    // As the file writes it; the loader names and bakes it.
    static void Fields(auto& self, auto& visit) {
        visit("environment", self.environment, Platform::Optional);
        visit("enter", self.enter);
        visit("exit", self.exit);
        visit("isStatic", self.isStatic, Platform::Optional);
        visit("isSwappable", self.isSwappable, Platform::Optional);
        visit("objects", self.poolables, Platform::Optional);
    }

    // Rebuilds `generatedPattern` and exchanges the lanes when the layout allows.
    void Regenerate();
    // Bakes the layout, then says so with the error line "Enlist Happeded".
    void Enlist();
    // The baking alone, as the content loader runs it for every layout it reads.
    void Bake();
    // Squared distance of each child to "enter", ascending.
    bool SortPoolables(const PatternChild& p1, const PatternChild& p2) const;
    static bool SortEnlistedObjects(const PatternObject& p1, const PatternObject& p2) {
        return p1.distanceFromEntrance < p2.distanceFromEntrance;
    }

  private:
    PatternObject MakeObject(int index) const;
};

}  // namespace Vellicor
