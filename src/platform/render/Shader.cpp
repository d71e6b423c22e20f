/*
 * Global shader values sit in one vector shared by the whole process, and a map turns each name
 * into its index there; setting by name adds a missing name, reading does not.
 */
#include "platform/render/Shader.h"

#include <map>
#include <string>
#include <vector>

namespace Platform {

namespace {

struct Globals {
    std::map<std::string, int, std::less<>> ids;
    std::vector<float> values;
};

// Built on the first call, so static initialisers in other files can already use it.
Globals& globals() {
    static Globals g;
    return g;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    Globals& g = globals();
    auto found = g.ids.find(name);
    if (found != g.ids.end())
        return found->second;
    // The count before the push is the new index: the first name gets 0, the next 1. Entries are
    // never removed, so identifiers stay unique.
    const int id = static_cast<int>(g.values.size());
    g.ids.emplace(std::string(name), id);
    g.values.push_back(0.0f);
    return id;
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
    SetGlobalFloat(PropertyToID(name), value);
}

void Shader::SetGlobalFloat(int id, float value) {
    Globals& g = globals();
    // An identifier out of range, such as -1, is ignored.
    if (id >= 0 && static_cast<std::size_t>(id) < g.values.size())
        g.values[static_cast<std::size_t>(id)] = value;
}

float Shader::GetGlobalFloat(std::string_view name) {
    const Globals& g = globals();
    auto found = g.ids.find(name);
    return found == g.ids.end() ? 0.0f : g.values[static_cast<std::size_t>(found->second)];
}

float Shader::GetGlobalFloat(int id) {
    const Globals& g = globals();
    return id >= 0 && static_cast<std::size_t>(id) < g.values.size()
               ? g.values[static_cast<std::size_t>(id)]
               : 0.0f;
}

void Shader::ClearGlobals() {
    for (float& v : globals().values)
        v = 0.0f;
}

}  // namespace Platform
