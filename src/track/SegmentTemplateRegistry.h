#pragma once

#include <map>
#include <memory>
#include <string>

#include "track/SegmentTemplateData.h"

namespace Vellicor {

// The segment templates by name, each one shared object however many chunks
// and pool entries name it.
class SegmentTemplateRegistry {
  public:
    using Map = std::map<std::string, std::shared_ptr<const SegmentTemplateData>>;

    // Adds or replaces the template under its name.
    void Add(std::shared_ptr<const SegmentTemplateData> data);
    // nullptr when no template has that name.
    std::shared_ptr<const SegmentTemplateData> Find(const std::string& name) const;

    const Map& all() const { return templates_; }
    bool empty() const { return templates_.empty(); }

  private:
    Map templates_;
};

}  // namespace Vellicor
