/*
 * Loads, opens, searches and closes scenes. Build reads a scene's tree, makes its objects and
 * fills in their components; Open then adds its root to the open ones. AdvanceLoads takes the
 * queued loads through both steps over several frames, while LoadNow does it all before returning.
 * The first root holds the kept objects and stays in the list throughout.
 */
#include "platform/engine/scene/scene_manager.h"

#include <algorithm>

#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/guarded.h"
#include "platform/engine/scene/life_cycle.h"
#include "platform/engine/scene/scene_builder.h"

namespace romp {
namespace {

// A count rather than a time, so that a load takes the same frames on every machine.
constexpr std::size_t ComponentsPerFrame = 400;

}  // namespace

SceneLoad::SceneLoad(std::string name, LoadMode mode) : name(std::move(name)), mode(mode) {}

SceneLoad::~SceneLoad() {
    // Open clears `root`, so this destroys only a scene that never opened.
    if (root) root->Destroy();
}

SceneManager::SceneManager(LifeCycle& lifeCycle)
    : lifeCycle(lifeCycle), workspace(lifeCycle.NewSceneRoot({})), roots{&lifeCycle.NewSceneRoot({})} {
    roots.front()->SetActive(true);
}

std::shared_ptr<SceneLoad> SceneManager::Load(std::string name, LoadMode mode) {
    return loads.emplace_back(std::make_shared<SceneLoad>(std::move(name), mode));
}

void SceneManager::LoadNow(std::string name, LoadMode mode) {
    SceneLoad load{std::move(name), mode};
    Build(load, SIZE_MAX);
    Open(load);
}

void SceneManager::Check(const std::string& name) {
    SceneLoad load{name, LoadMode::Additive};
    // The scene is not opened, so `load` destroys it on leaving.
    Build(load, SIZE_MAX);
}

void SceneManager::Unload(std::string_view name) {
    // Goes from the newest down and stops before index 0, so the root of the kept objects cannot
    // be unloaded, whatever the name.
    for (std::size_t index = roots.size() - 1; index > 0; --index) {
        if (roots[index]->Name != name) continue;
        roots[index]->Destroy();
        roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(index));
        // True only if the last root went, which was the active one. Of three roots, erasing index
        // 2 leaves a size of 2, but so does erasing index 1, and then the active scene is
        // unchanged.
        if (index == roots.size()) OnActiveSceneChanged.Raise(ActiveSceneName());
        return;
    }
}

bool SceneManager::IsOpen(std::string_view name) const {
    return std::ranges::any_of(Roots().subspan(1), [name](const SceneObject* root) { return root->Name == name; });
}

SceneObject* SceneManager::FindTagged(std::string_view tag) const {
    return FirstWhere(Search::ActiveOnly, [tag](const SceneObject& object) { return object.Tag == tag; });
}

SceneObject* SceneManager::FirstWhere(Search search, const std::function<bool(SceneObject&)>& test) const {
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        // The hidden root is no object of the scene, so it is never offered to the test.
        const auto passes = [&](SceneObject& object) { return &object != *root && test(object); };
        if (SceneObject* found = (*root)->FirstWhere(search, passes)) return found;
    }
    return nullptr;
}

void SceneManager::AdvanceLoads() {
    workspace.DestroyChildren();
    std::erase_if(loads, [](const auto& load) {
        // A use count of 1 means that only this list still holds the load, so nobody is left to
        // set AllowActivation.
        return load->IsDone() || load->cancelled || (!load->AllowActivation && load.use_count() == 1);
    });

    // Opening a scene may ask for more loads, or cancel one.
    for (const auto& load : std::vector{loads}) {
        if (load->cancelled) continue;
        // No builder means that the load has not begun. An opened load has none either, but it was
        // erased above as done.
        if (!load->builder || !load->builder->IsDone()) {
            Build(*load, ComponentsPerFrame);
        } else if (load->AllowActivation) {
            Open(*load);
        }
    }
}

void SceneManager::DestroyEverything() {
    // The kept objects go last, as scenes rely on them. An OnDestroy may make yet another.
    for (SceneObject* root : Roots().subspan(1)) root->Destroy();
    roots.resize(1);
    lifeCycle.DestroyQueued();
    while (!roots.front()->Children().empty()) {
        roots.front()->DestroyChildren();
        lifeCycle.DestroyQueued();
    }
    // Dropping a load may destroy its unopened root, so the queue is emptied once more afterwards.
    loads.clear();
    workspace.DestroyChildren();
    lifeCycle.DestroyQueued();
}

Json SceneManager::Read(const std::string& name) const {
    // The first source that knows the name wins, even over a file of that name.
    for (const Source& source : sources) {
        if (std::optional<Json> tree = source(name)) return Assets().Templates().Expand(std::move(*tree));
    }
    return Assets().ReadExpanded("scenes/" + name + ".json");
}

void SceneManager::Build(SceneLoad& load, std::size_t componentCount) {
    try {
        // The tree and all objects are made in the first call, whatever `componentCount` says;
        // only the reading of fields is sliced.
        if (!load.builder) {
            load.tree = Read(load.name);
            load.root = lifeCycle.NewSceneRoot(load.name);
            load.builder = std::make_unique<SceneBuilder>(*load.root);
            load.builder->AddChildren(*load.root, load.tree.At("objects"));
        }
        load.builder->ReadFields(componentCount);
    } catch (const std::exception& error) {
        // Cancelled before the error goes on, so that AdvanceLoads drops the load and does not try
        // it again.
        load.Cancel();
        if (!load.OnFailed) throw;
        return load.OnFailed(error.what());
    }
    // With 400 of 1000 components read this is 0.9 * 0.4 = 0.36. The value 1 is left to Open, as
    // IsDone tests for it.
    load.progress = SceneLoad::ReadyProgress * load.builder->FractionRead();
}

void SceneManager::Open(SceneLoad& load) {
    SceneObject& root = *std::exchange(load.root, nullptr);
    // The builder points into the tree, so it goes first.
    load.builder.reset();
    load.tree = {};

    if (load.mode == LoadMode::Single) {
        // The old scene is still the active one while it goes, so what its callbacks make goes with it.
        for (SceneObject* old : Roots().subspan(1)) old->Destroy();
        lifeCycle.DestroyQueued();
        roots.resize(1);
    }
    roots.push_back(&root);
    // The root is already the last in the list, so objects that callbacks create while it wakes
    // land in the new scene.
    root.SetActive(true);
    load.progress = 1;
    Guarded([&] { OnActiveSceneChanged.Raise(ActiveSceneName()); });
    Guarded([&] { load.OnOpened.Raise(); });
}

}  // namespace romp
