#pragma once

#include <string>

namespace Platform {

// Builds the renderers' shader programs for OpenGL 3.3 core.
class GlProgram {
  public:
    // The program of a vertex and a fragment stage, each made of "#version",
    // `defines` and its source; 0, with the compiler's or linker's words in
    // `error`, when it does not build. Needs a current context.
    static unsigned Link(const char* defines, const char* vertex, const char* fragment,
                         std::string& error);
};

}  // namespace Platform
