#pragma once

#include <string>
#include <utility>

// A scene named by its name, path and place in the build list; a build index
// below 0 means the scene is not in the build.
class SceneReference {
  public:
    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& path() const { return m_Path; }
    void SetPath(std::string path) { m_Path = std::move(path); }
    int buildIndex() const { return m_BuildIndex; }
    void SetBuildIndex(int buildIndex) { m_BuildIndex = buildIndex; }
    bool isInBuild() const { return m_BuildIndex >= 0; }

  private:
    std::string m_Name;
    std::string m_Path;
    int m_BuildIndex = 0;
};
