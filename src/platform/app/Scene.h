#pragma once

#include <functional>
#include <string>

namespace Platform {

class World;

// How a load treats the scenes already loaded: Single unloads them first,
// Additive keeps them and their objects.
enum class LoadSceneMode { Single, Additive };

// A scene: a named builder of objects. Loading it runs the builder; every root
// object made meanwhile belongs to the scene, and so does every root object
// made later while it is the active scene.
struct Scene {
    std::string name;
    std::function<void(World& world)> build;
};

}  // namespace Platform
