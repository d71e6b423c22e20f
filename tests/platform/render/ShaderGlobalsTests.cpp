// Global shader values by name and by identifier.
#include <gtest/gtest.h>

#include "platform/render/Shader.h"

using Platform::Shader;

// Writes go in by identifier or by name and are read back the other way, which proves both reach
// one value. The table is static, so the test clears it first and last.
TEST(ShaderGlobals, NameAndIdentifierReachOneValueThatAClearZeroesButKeepsReachable) {
    Shader::ClearGlobals();
    EXPECT_EQ(Shader::GetGlobalFloat("_NeverSet"), 0.0f);
    const int id = Shader::PropertyToID("_CurveStrengthX");
    EXPECT_EQ(Shader::PropertyToID("_CurveStrengthX"), id);
    EXPECT_NE(Shader::PropertyToID("_CurveStrengthY"), id);

    Shader::SetGlobalFloat(id, 0.004f);
    EXPECT_EQ(Shader::GetGlobalFloat("_CurveStrengthX"), 0.004f);
    Shader::SetGlobalFloat("_CurveStrengthX", -0.002f);
    EXPECT_EQ(Shader::GetGlobalFloat(id), -0.002f);

    Shader::ClearGlobals();
    EXPECT_EQ(Shader::GetGlobalFloat(id), 0.0f);
    // The identifier from before the clear is used without a new lookup, so callers may keep one
    // across clears.
    Shader::SetGlobalFloat(id, 0.001f);
    EXPECT_EQ(Shader::GetGlobalFloat("_CurveStrengthX"), 0.001f);

    // An identifier no name was given reaches nothing.
    Shader::SetGlobalFloat(-1, 5.0f);
    EXPECT_EQ(Shader::GetGlobalFloat(-1), 0.0f);
    Shader::ClearGlobals();
}
