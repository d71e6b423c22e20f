#pragma once

#include <string_view>

namespace Platform {

// Values every shader of the program reads, by name ("_CurveStrengthX",
// "_CurveStrengthY" bend the far track). A name never set reads 0. A name's
// identifier (PropertyToID) reaches the same value without a lookup by name,
// for code that sets or reads it every frame.
class Shader {
  public:
    static int PropertyToID(std::string_view name);
    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalFloat(int id, float value);
    static float GetGlobalFloat(std::string_view name);
    static float GetGlobalFloat(int id);
    // Sets every value back to 0 (a new world, a test); identifiers stay valid.
    static void ClearGlobals();
};

}  // namespace Platform
