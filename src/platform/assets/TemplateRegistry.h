#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Template.h"

namespace Platform {

/*
 * Object templates by name, as authored data names them ("Coin",
 * "GarageSegment_2"). The scene data registers every template it builds;
 * whatever holds only a name (the object pool's dictionary, a character's
 * model) resolves it here. A template keeps its place for the registry's
 * life, so the pointer Find gives stays valid; registering a name again
 * replaces that template's recipe in place.
 */
class TemplateRegistry {
  public:
    // Registers the recipe under its own name.
    void Register(Template recipe);
    // The template of a name; nullptr, with an error logged, when none is registered.
    const Template* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return templates_.contains(name); }
    std::size_t size() const { return templates_.size(); }
    const std::map<std::string, Template, std::less<>>& all() const { return templates_; }

  private:
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace Platform
