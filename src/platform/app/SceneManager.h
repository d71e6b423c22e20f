#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Scene.h"
#include "platform/core/Event.h"
#include "platform/core/WorldModule.h"

namespace Platform {

class GameObject;
class World;

/*
 * A scene load under way in the background (SceneManager::LoadAsync). Its
 * scene is prepared at the start of the frame after the request, which takes
 * the progress from 0 to 0.9; there it waits while `allowSceneActivation` is
 * false, and is built (progress 1, done) at the start of the first frame that
 * finds the activation allowed.
 */
class AsyncOperation {
  public:
    bool allowSceneActivation = true;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

  private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
};

/*
 * The scenes of one world: the build list, and what is loaded.
 *
 * A scene's build index is its place in the build list. Loads and unloads are
 * requests: they are queued and applied in order between frames, at the very
 * start of the next frame, so that nothing of the frame that asked runs
 * half in the old scene and half in the new. A load builds the scene at once
 * (the builder's active objects wake inside it); a Single load first unloads
 * every loaded scene, an Additive one keeps them. Unloading destroys the
 * scene's root objects at once, OnDisable and OnDestroy included.
 *
 * The first scene loaded, and every scene loaded Single, becomes the active
 * scene: root objects made outside a build (an Instantiate in a routine)
 * join it. When the active scene is unloaded, the first scene still loaded
 * takes its place.
 *
 * `sceneLoaded` is raised after each load, once the scene is built and has
 * become active if it does; a handler of a scene that a Single load unloaded
 * must have left the list by then.
 */
class SceneManager final : public WorldModule {
  public:
    explicit SceneManager(World& world) : world_(world) {}
    // The world's scene manager, made on first use.
    static SceneManager& Of(World& world);

    // Before every other module, so a loaded scene's objects see the whole frame.
    int priority() const override { return -1000; }
    void BeginFrame() override;

    // --- The build list ----------------------------------------------------------
    // Returns the scene's build index; a second scene of a name already in the
    // list is refused (logged) and the first one's index returned.
    int AddToBuild(Scene scene);
    int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
    // -1 when no scene of the build list has the name.
    int BuildIndexOf(std::string_view name) const;

    // --- Requests (misuse is logged and ignored) -------------------------------
    void Load(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    void Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads the first loaded scene of that name.
    void Unload(std::string_view name);
    // A load in the background, activated when its operation allows; null
    // (logged) for a scene that is not in the build list.
    std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name,
                                              LoadSceneMode mode = LoadSceneMode::Single);

    // --- What is loaded --------------------------------------------------------
    bool IsLoaded(std::string_view name) const;
    int loadedSceneCount() const { return static_cast<int>(loaded_.size()); }
    // Empty while nothing is loaded.
    std::string_view activeSceneName() const;
    // The scene that the object belongs to; empty for none.
    std::string_view SceneNameOf(const GameObject& object) const;
    // The live root objects of the first loaded scene of that name, in creation
    // order, into `out` (emptied first).
    void GetRootObjects(std::string_view name, std::vector<GameObject*>& out) const;

    // --- The same requests on the current world's manager ------------------------
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    // The loaded scene and how it was loaded.
    Event<const Scene&, LoadSceneMode> sceneLoaded;

  private:
    struct Loaded {
        int handle;
        int buildIndex;
    };
    struct Request {
        bool load;  // else unload the first loaded scene of the build index
        int buildIndex;
        LoadSceneMode mode;
    };
    struct Background {
        std::shared_ptr<AsyncOperation> operation;
        int buildIndex;
        LoadSceneMode mode;
    };

    void Apply(const Request& request);
    void Build(int buildIndex);
    void Destroy(int handle);
    const Loaded* FirstLoaded(int buildIndex) const;
    void SetActive(int handle);

    World& world_;
    std::vector<Scene> build_;
    std::vector<Loaded> loaded_;  // in load order
    std::vector<Request> requests_;
    std::vector<Background> background_;  // in request order
    std::vector<GameObject*> roots_;  // reused by every unload
    int active_ = 0;
    int nextHandle_ = 0;
};

}  // namespace Platform
