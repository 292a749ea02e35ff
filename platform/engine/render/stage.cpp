/*
 * Turns the listed cameras, visuals and particles into draw passes, and does the stage's own work
 * in the frame's phases. All passes go through one builder, so each must be finished before the
 * next begins. Particles are cleared when the active scene changes.
 */
#include "platform/engine/render/stage.h"

#include "platform/engine/engine.h"
#include "platform/engine/render/atmosphere.h"
#include "platform/engine/render/camera/camera.h"
#include "platform/engine/render/visual.h"
#include "platform/engine/scene/scene_manager.h"

namespace romp {

Stage::Stage()
    : sceneChanged(Scenes().OnActiveSceneChanged.Subscribe([this](const std::string&) { Particles.Clear(); })) {}

void Stage::Build(DrawList& list) {
    // OnFollow handlers may have moved models since Run refreshed these boxes.
    Solids.Refresh();
    std::size_t count = 0;
    const auto addPass = [&](const Camera& camera) {
        // Passes already in the list are refilled in place; the resize below drops leftovers. Two
        // textured cameras and a main one leave three.
        if (count == list.Passes.size()) list.Passes.emplace_back();
        BuildPass(list.Passes[count++], camera);
    };
    for (const Camera* camera : Cameras) {
        if (camera->Target) addPass(*camera);
    }
    if (const Camera* main = Camera::Main()) addPass(*main);
    list.Passes.resize(count);
}

void Stage::BuildPass(DrawPass& pass, const Camera& camera) {
    builder.Begin(pass, camera, Atmospheres.empty() ? Lighting{} : Atmospheres.back()->Light);
    if (pass.DrawsSky && !Atmospheres.empty()) Atmospheres.back()->SubmitClouds(builder);
    for (Visual* visual : Visuals) {
        if (builder.Shows(visual->Object().Layer)) visual->Submit(builder);
    }
    Particles.Submit(builder);
    builder.Finish();
}

void Stage::Run(FramePhase phase) {
    if (phase == FramePhase::Animate) Particles.Advance(FrameTime().Delta);
    if (phase == FramePhase::Follow) {
        // Must precede the event, whose handlers may cast against Solids.
        Solids.Refresh();
        OnFollow.Raise();
    }
}

Stage& CurrentStage() { return Engine::Current().Service<Stage>(); }

}  // namespace romp
