#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/observer_list.h"
#include "platform/engine/scene/component.h"

namespace romp {

class SceneBuilder;

enum class LoadMode {
    Single,    ///< Replaces every open scene.
    Additive,  ///< Opens beside them.
};

/// A scene being built in the background, a slice in each frame. It opens at the start of the frame
/// after it is ready, unless it is held back.
class SceneLoad {
public:
    static constexpr float ReadyProgress = 0.9f;

    SceneLoad(std::string name, LoadMode mode);
    ~SceneLoad();

    /// While false the scene waits at ReadyProgress. A load that is held and then dropped is abandoned.
    bool AllowActivation = true;

    /// Raised when the scene has opened and its components have been created and enabled.
    ObserverList<> OnOpened;

    /// When set, it is told of a missing or faulty scene, and the open scenes go on.
    std::function<void(std::string_view error)> OnFailed;

    /// 0 to ReadyProgress while building; 1 once the scene is open.
    float Progress() const { return progress; }
    bool IsDone() const { return progress == 1; }

    /// Abandons the load unless the scene has opened.
    void Cancel() { cancelled = true; }

private:
    friend class SceneManager;

    std::string name;
    LoadMode mode;
    float progress = 0;
    bool cancelled = false;
    Json tree;
    Ref<SceneObject> root;  ///< Until the scene opens, the load owns it.
    std::unique_ptr<SceneBuilder> builder;
};

/// The open scenes. A scene is assets/scenes/NAME.json unless a source supplies it. The newest open
/// scene is the active one: new objects go there, and searches start there.
class SceneManager {
public:
    /// Gives a scene's tree, or none for a name that is not its own.
    using Source = std::function<std::optional<Json>(const std::string& name)>;

    explicit SceneManager(LifeCycle& lifeCycle);

    /// Raised with the name of the scene that has become active.
    ObserverList<const std::string&> OnActiveSceneChanged;

    void AddSource(Source source) { sources.push_back(std::move(source)); }

    /// A missing or faulty scene throws out of Engine::Step, with the file and the path to the fault, unless the load
    /// has an OnFailed.
    std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Single);

    /// Builds and opens a scene before it returns. For start-up: must not be called from a callback.
    void LoadNow(std::string name, LoadMode mode = LoadMode::Single);

    /// Builds a scene and drops it unopened, throwing what loading it would.
    void Check(const std::string& name);

    /// Closes the newest open scene of that name; its objects go at the end of the frame.
    void Unload(std::string_view name);

    bool IsOpen(std::string_view name) const;
    /// Empty before the first scene.
    const std::string& ActiveSceneName() const { return ActiveRoot().Name; }
    SceneObject& ActiveRoot() const { return *roots.back(); }

    /// The hidden parent of each open scene, oldest first. The first holds the objects that are kept across scenes.
    std::span<SceneObject* const> Roots() const { return roots; }

    /// A new empty object at the top of the active scene.
    SceneObject& CreateObject(std::string name) { return ActiveRoot().AddChild(std::move(name)); }

    /// Takes an object out of its scene, so that no load or unload destroys it.
    void KeepAcrossScenes(SceneObject& object) { object.SetParent(roots.front()); }

    /// The first T, or none. Walks every object: keep the result rather than asking in every frame.
    template <class T>
    T* Find(Search search = Search::ActiveOnly) const {
        const SceneObject* owner = FirstWhere(search, [](SceneObject& object) { return object.Find<T>() != nullptr; });
        return owner ? owner->Find<T>() : nullptr;
    }

    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        FirstWhere(search, [&](SceneObject& object) {
            if (T* found = object.Find<T>()) all.push_back(found);
            return false;
        });
        return all;
    }

    SceneObject* FindTagged(std::string_view tag) const;
    SceneObject* FirstWhere(Search search, const std::function<bool(SceneObject&)>& test) const;

    /// A scene that is never opened and is emptied in every frame, to try building things in.
    SceneObject& Workspace() const { return workspace; }

    // Called by the engine, outside any callback.
    void AdvanceLoads();
    void DestroyEverything();

private:
    Json Read(const std::string& name) const;
    void Build(SceneLoad& load, std::size_t componentCount);
    void Open(SceneLoad& load);

    LifeCycle& lifeCycle;
    SceneObject& workspace;
    std::vector<SceneObject*> roots;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::vector<Source> sources;
};

/// The current engine's scenes.
SceneManager& Scenes();

}  // namespace romp
