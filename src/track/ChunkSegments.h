#pragma once

#include <map>
#include <memory>
#include <vector>

#include "track/SegmentTemplateData.h"

namespace Vellicor {

// A chunk's collection of segment templates; the mapper looks its keys up as
// 0 .. n-1.
class ChunkSegments {
  public:
    std::map<int, std::vector<std::shared_ptr<const SegmentTemplateData>>> segmentsDictionary;

    static void Fields(auto& self, auto& visit) {
        visit("segmentsDictionary", self.segmentsDictionary);
    }
};

}  // namespace Vellicor
