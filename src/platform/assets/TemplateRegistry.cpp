/*
 * Keeps recipes by name; registering a name again overwrites the stored recipe in place. Find
 * returns a pointer into that store, so a pointer obtained earlier then shows the new recipe.
 */
#include "platform/assets/TemplateRegistry.h"

#include <utility>

#include "platform/core/Log.h"

namespace Platform {

void TemplateRegistry::Register(Template recipe) {
    if (recipe.name.empty()) {
        Log::Error("Template without a name is not registered");
        return;
    }
    const auto found = templates_.find(recipe.name);
    if (found != templates_.end()) {
        found->second = std::move(recipe);
        return;
    }
    // The key is copied first because recipe is moved from below.
    std::string name = recipe.name;
    templates_.emplace(std::move(name), std::move(recipe));
}

const Template* TemplateRegistry::Find(std::string_view name) const {
    const auto found = templates_.find(name);
    if (found != templates_.end())
        return &found->second;
    Log::Error("Template \"", name, "\" is not registered");
    return nullptr;
}

}  // namespace Platform
