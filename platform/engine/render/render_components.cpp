/*
 * Makes the rendering, animation, effect and physics components known to a registry. It is one
 * chain of Add calls with no state of its own, and some types also get operations, which pair a
 * text name with a member function.
 */
#include "platform/engine/render/render_components.h"

#include "platform/engine/render/animation/figure.h"
#include "platform/engine/render/atmosphere.h"
#include "platform/engine/render/camera/camera.h"
#include "platform/engine/render/camera/follow_camera.h"
#include "platform/engine/render/camera/timeline.h"
#include "platform/engine/render/effects/ground_decal.h"
#include "platform/engine/render/effects/particle_system.h"
#include "platform/engine/render/effects/trail.h"
#include "platform/engine/render/effects/world_label.h"
#include "platform/engine/render/model.h"
#include "platform/engine/render/physics/box_volume.h"
#include "platform/engine/render/physics/falling_body.h"
#include "platform/engine/scene/component_registry.h"

namespace romp {

// A component type from these headers is known to `registry` only through its line here, so a new
// one needs both its include and an Add.
void RegisterRenderComponents(ComponentRegistry& registry) {
    // The text is independent of the C++ name: renaming the method leaves "Fire" as it was, and
    // whatever refers to the operation by text depends on that.
    registry.Add<Animator>().Operation("Fire", &Animator::Fire);
    registry.Add<Atmosphere>();
    registry.Add<BoxVolume>();
    registry.Add<Camera>();
    registry.Add<FallingBody>();
    registry.Add<Figure>();
    registry.Add<FollowCamera>();
    registry.Add<GroundDecal>();
    registry.Add<Model>();
    registry.Add<ParticleSystem>().Operation("Play", &ParticleSystem::Play).Operation("Stop", &ParticleSystem::Stop);
    registry.Add<SkinnedModel>();
    registry.Add<Timeline>().Operation("Play", &Timeline::Play).Operation("Pause", &Timeline::Pause);
    registry.Add<Trail>();
    registry.Add<WorldLabel>();
}

}  // namespace romp
