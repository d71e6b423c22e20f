#include "platform/render/Shader.h"

#include <map>
#include <string>

namespace Platform {

namespace {
std::map<std::string, float, std::less<>>& globals() {
    static std::map<std::string, float, std::less<>> values;
    return values;
}
}  // namespace

void Shader::SetGlobalFloat(std::string_view name, float value) {
    auto& values = globals();
    auto found = values.find(name);
    if (found != values.end())
        found->second = value;
    else
        values.emplace(std::string(name), value);
}

float Shader::GetGlobalFloat(std::string_view name) {
    const auto& values = globals();
    auto found = values.find(name);
    return found == values.end() ? 0.0f : found->second;
}

void Shader::ClearGlobals() {
    globals().clear();
}

}  // namespace Platform
