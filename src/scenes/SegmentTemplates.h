#pragma once

#include <memory>

namespace Platform {
class TemplateRegistry;
struct Template;
}  // namespace Platform

namespace Vellicor {
struct SegmentTemplateData;
struct TrackContent;
}  // namespace Vellicor

namespace Vellicor::Scenes {

// A segment built from its authored content: the root with its pool pair,
// Segment and pattern slots, the anchors "Enter", "Mid" and "Exit" as child
// objects, and the floor boxes on the "Ground" layer. The pooled objects laid
// out in it are not part of the template: the spawner places them from the
// baked list.
Platform::Template SegmentTemplate(std::shared_ptr<const SegmentTemplateData> data);
// One template per segment the content holds, under the segment's file name.
void RegisterSegmentTemplates(const TrackContent& content, Platform::TemplateRegistry& registry);

}  // namespace Vellicor::Scenes
