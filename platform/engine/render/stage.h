#pragma once

#include <vector>

#include "platform/base/observer_list.h"
#include "platform/engine/render/effects/particle_pool.h"
#include "platform/engine/render/mesh/shape_library.h"
#include "platform/engine/render/pass_builder.h"
#include "platform/engine/render/solid_surfaces.h"
#include "platform/engine/scene/engine_service.h"

namespace romp {

class Atmosphere;
class Visual;

/// Everything of one engine that can be seen in the world. Components put themselves on its lists while they run.
class Stage final : public EngineService {
public:
    Stage();

    std::vector<Visual*> Visuals;
    std::vector<Camera*> Cameras;
    std::vector<Atmosphere*> Atmospheres;  ///< The last one lights the world.
    SolidSurfaces Solids;
    ParticlePool Particles;
    ShapeLibrary Shapes;

    /// Raised in each frame once everything has taken its final pose; Solids is up to date.
    ObserverList<> OnFollow;

    /// A pass for each camera that has a texture, then one for the main camera.
    void Build(DrawList& list);

    void Run(FramePhase phase) override;

private:
    void BuildPass(DrawPass& pass, const Camera& camera);

    PassBuilder builder;
    Subscription sceneChanged;
};

/// The current engine's stage.
Stage& CurrentStage();

}  // namespace romp
