/*
 * Keeps shared segment templates in a map by name; an empty pointer is ignored.
 */
#include "track/SegmentTemplateRegistry.h"

#include <utility>

namespace Vellicor {

void SegmentTemplateRegistry::Add(std::shared_ptr<const SegmentTemplateData> data) {
    if (!data)
        return;
    // The template is const, so the key has to be a copy.
    std::string name = data->name;
    templates_[std::move(name)] = std::move(data);
}

std::shared_ptr<const SegmentTemplateData> SegmentTemplateRegistry::Find(
    const std::string& name) const {
    const auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second;
}

}  // namespace Vellicor
