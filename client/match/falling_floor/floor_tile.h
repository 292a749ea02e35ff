#pragma once

#include <string>
#include <vector>

#include "platform/engine/render/animation/animator.h"
#include "platform/engine/render/effects/particle_system.h"
#include "platform/engine/render/model.h"
#include "platform/engine/scene/component.h"
#include "platform/sim/frame/entity_handle.h"
#include "platform/views/map_object_view.h"

namespace romp {

class SimFrame;

struct TileConfig {
    std::vector<Color> StepColors;  ///< From step 0; later steps keep the last.

    ROMP_FIELDS(StepColors)

    void Validate(const Json& json) const;
};

/// Shows one tile of the falling floor: it shakes at each step, and bursts when it drops.
class FloorTile final : public Component {
public:
    ROMP_FIELDS(tileRenderer, destructionParticles, animator, animationTriggerName)

    /// The tile's collider is that of the map object that it shows; without one it never reacts.
    void InitializeTile(const TileConfig& config);
    /// Takes on the tile's state in that frame at once, for someone who has missed the events.
    void CatchUp(const SimFrame& frame);

    void SetColor(int step);
    Color GetPreviousColor() const { return ColorOf(stepCount - 1); }
    Color GetNextColor() const { return ColorOf(stepCount); }

private:
    void OnCreate() override;
    void OnTileStep(int steps, EntityHandle stepper);
    void OnTileDestroy();
    Color ColorOf(int step) const;

    Ref<Model> tileRenderer;
    Ref<ParticleSystem> destructionParticles;
    Ref<Animator> animator;
    std::string animationTriggerName = "Shake";
    int staticTriggerIndex = -1;
    std::vector<Color> stepColors;
    int stepCount = 0;
};

/// Marks a scene object as a tile, for tools. The game does not read it.
class TileData final : public Component {
public:
    Ref<MapObjectView> Collider;

    ROMP_FIELDS(Collider)
};

/// Sets up the tiles below it.
class FloorController final : public Component {
public:
    ROMP_FIELDS(tileConfig)

private:
    void Start() override;
    void CatchUp();

    TileConfig tileConfig{{Color{}}};
};

/// Fades a tile to the colour of its latest step; the shake animation sets it off.
class TileAnimationController final : public Component {
public:
    ROMP_FIELDS(floorTile, meshRenderer, duration)

    void ChangeColor() { StartRoutine(Fade(floorTile->GetPreviousColor(), floorTile->GetNextColor())); }

private:
    Routine Fade(Color from, Color to);

    Ref<FloorTile> floorTile;
    Ref<Model> meshRenderer;
    float duration = 0;  ///< Seconds.
};

}  // namespace romp
