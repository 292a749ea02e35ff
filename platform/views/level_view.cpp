/*
 * Ties the simulation's viewed entities to scene objects and keeps the two in step. Each update
 * releases departed entities, binds new ones and then moves the bound views between the previous
 * and the predicted frame. A map object's view is already in the scene and is hidden and shown
 * again, while a template's view is instantiated when its entity arrives. The bindings remember
 * which frame decides about an entity and what it was bound as.
 */
#include "platform/views/level_view.h"

#include "platform/engine/scene/guarded.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/views/map_object_view.h"
#include "platform/views/sim_host.h"

namespace romp {
namespace {

// Dereferences the frame, so it needs a running game; UpdateViews checks for one first.
const SimFrame& FrameOf(ViewSource source) {
    return *(source == ViewSource::Verified ? DefaultRunner().Verified() : DefaultRunner().Predicted());
}

bool IsOfMap(const SimView& origin) { return origin.MapObject >= 0; }

}  // namespace

void LevelView::OnCreate() {
    for (SimEntityView* view : Object().FindAllBelow<SimEntityView>(Search::IncludeInactive)) {
        // DescribeObject puts both components on the same object, so a view finds its place in the
        // map right beside it.
        if (const auto* object = view->Object().Find<MapObjectView>()) mapViews[object->Place()] = view;
    }
    SimRunner& runner = DefaultRunner();
    Listen(runner.OnUpdateView, &LevelView::UpdateViews);
    Listen(runner.OnPredictionCorrected, &LevelView::CorrectViews);
    // The views of a game that has ended stand still while the next scene loads.
    Listen(runner.OnGameStarted, &LevelView::ReleaseAll);
}

void LevelView::UpdateViews() {
    const SimRunner& runner = DefaultRunner();
    if (IsBeingDestroyed() || !runner.HasGame()) return;
    // Releasing comes first: a handle that now belongs to another template must lose its old
    // binding, or BindArrivals would skip it as already bound.
    ReleaseDeparted();
    BindArrivals(ViewSource::Verified);
    BindArrivals(ViewSource::Predicted);
    // Runs once per game, after the first binding, since it goes by what is bound by then.
    if (!std::exchange(hasShownGame, true)) HideUnbound();

    for (const auto& [entity, binding] : bindings) {
        if (binding.View) binding.View->Follow(*runner.Previous(), *runner.Predicted(), runner.InterpolationFraction());
    }
}

void LevelView::CorrectViews(const SimFrame& before, const SimFrame& after) {
    for (const auto& [entity, binding] : bindings) {
        if (binding.View) binding.View->Correct(before, after);
    }
}

void LevelView::ReleaseAll() {
    // The member is emptied before the first object is destroyed. Views of map objects stay in the
    // scene for the next game, and no OnEntityDestroyed is raised here.
    for (const auto& [entity, binding] : std::exchange(bindings, {})) {
        if (binding.View && !IsOfMap(binding.Origin)) binding.View->Object().Destroy();
    }
    hasShownGame = false;
}

void LevelView::ReleaseDeparted() {
    std::erase_if(bindings, [](const auto& entry) {
        const auto& [entity, binding] = entry;
        // After a rollback a predicted handle may have gone to another kind of entity.
        const SimView* origin = FrameOf(binding.Source).template TryGet<SimView>(entity);
        // The same handle is not enough: if it was bound with template A and now has template B,
        // the old view goes and BindArrivals makes a new one.
        if (origin && origin->Template == binding.Origin.Template) return false;

        SimEntityView* view = binding.View.Get();
        if (!view) return true;
        // Raised while the view still exists, and guarded so that a throwing handler does not stop
        // the clean-up.
        Guarded([&] { view->OnEntityDestroyed.Raise(); });
        if (view->OutlivesEntity) return true;
        // A map object's view is kept for a rollback that brings its entity back.
        IsOfMap(binding.Origin) ? view->Object().SetActive(false) : view->Object().Destroy();
        return true;
    });
}

void LevelView::BindArrivals(ViewSource source) {
    for (auto [entity, origin] : FrameOf(source).Each<SimView>()) {
        // Bindings of both sources share one map, so an entity is bound once, in the pass that
        // matches its view's Source. One for which MakeView finds no view is tried again at the
        // next update.
        if (bindings.contains(entity)) continue;
        SimEntityView* view = MakeView(entity, origin, source);
        if (!view) continue;
        bindings.emplace(entity, Binding{origin, source, view});
        // The binding is stored first, so it is in place when the handlers run.
        Guarded([&] { view->OnEntityBound.Raise(); });
    }
}

SimEntityView* LevelView::MakeView(EntityHandle entity, const SimView& origin, ViewSource source) {
    if (IsOfMap(origin)) {
        SimEntityView* view = mapViews[origin.MapObject].Get();
        if (!view || view->Source != source) return nullptr;
        // A view that had an entity before may have been hidden when it left, so it is shown
        // again. One bound for the first time keeps its active state.
        if (std::exchange(view->entity, entity)) view->Object().SetActive(true);
        return view;
    }

    const auto known = Level->TemplateViews.find(origin.Template);
    if (known == Level->TemplateViews.end() || known->second.Source != source) return nullptr;
    // Gives the new object its entity and its pose from the deciding frame; Follow takes over in
    // the same update.
    const auto place = [&](SceneObject& object) {
        SimEntityView& view = *object.Find<SimEntityView>();
        view.entity = entity;
        view.Place(FrameOf(source));
    };
    return known->second.Object.Instantiate(&Object(), place).Find<SimEntityView>();
}

/// Someone who comes late must not see what has gone meanwhile.
void LevelView::HideUnbound() {
    for (const auto& [place, view] : mapViews) {
        if (view && !bindings.contains(view->entity)) view->Object().SetActive(false);
    }
}

}  // namespace romp
