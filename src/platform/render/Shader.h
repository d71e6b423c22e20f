#pragma once

#include <string_view>

namespace Platform {

// Values every shader of the program reads, by name ("_CurveStrengthX",
// "_CurveStrengthY" bend the far track). A name never set reads 0.
class Shader {
  public:
    static void SetGlobalFloat(std::string_view name, float value);
    static float GetGlobalFloat(std::string_view name);
    // Forgets every value (a new world, a test).
    static void ClearGlobals();
};

}  // namespace Platform
