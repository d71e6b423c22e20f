/*
 * Keeps a process-wide, mutex-guarded table of materials by name and answers colour properties by
 * shader name. Both Shared overloads end in the same lookup.
 */
#include "platform/render/Material.h"

#include <map>
#include <mutex>

#include "platform/core/Log.h"

namespace Platform {

namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, MaterialPtr, std::less<>> byName;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void Material::SetColor(std::string_view property, Color value) {
    if (property == "_Color") {
        color = value;
        return;
    }
    Log::Warning("Material ", name, " has no colour property ", property);
}

Color Material::GetColor(std::string_view property) const {
    // An unknown property reads as white without a warning, unlike SetColor.
    return property == "_Color" ? color : Color::white;
}

MaterialPtr Material::Shared(std::string_view name) {
    return Shared(name, Color::white, false);
}

MaterialPtr Material::Shared(std::string_view name, Color color, bool seeThrough) {
    Registry& r = registry();
    // The lock spans lookup and insertion, so two threads asking for a new name get the same
    // material.
    std::lock_guard<std::mutex> guard(r.lock);
    auto found = r.byName.find(name);
    // For a known name the colour and seeThrough arguments are ignored.
    if (found != r.byName.end())
        return found->second;
    auto made = std::make_shared<Material>(std::string(name), color, seeThrough);
    r.byName.emplace(std::string(name), made);
    return made;
}

}  // namespace Platform
