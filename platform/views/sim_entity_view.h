#pragma once

#include "platform/base/enums.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/scene_event.h"
#include "platform/sim/frame/entity_handle.h"

namespace romp {

class SimFrame;

/// The frame whose word decides that an entity has come or gone. Poses are always the predicted ones.
enum class ViewSource { Predicted, Verified };
ROMP_ENUM(ViewSource, Predicted, Verified)

/// Keeps its object where an entity is, also while hidden: between the last two ticks, and easing over what a rollback
/// changes. The level's LevelView makes and moves it.
class SimEntityView final : public Component {
public:
    ViewSource Source = ViewSource::Predicted;
    /// Seconds by which the shown rotation trails, for an entity that turns on the spot.
    float TurnLag = 0;
    /// The object stays when the entity goes, to be destroyed by something that OnEntityDestroyed sets off.
    bool OutlivesEntity = false;
    SceneEvent<> OnEntityBound;
    SceneEvent<> OnEntityDestroyed;

    ROMP_FIELDS(Source, TurnLag, OutlivesEntity, OnEntityBound, OnEntityDestroyed)

    /// A template's view knows it from its creation, a map object's from the start of the game. It is kept when the
    /// entity has gone.
    EntityHandle Entity() const { return entity; }

private:
    friend class LevelView;

    void Place(const SimFrame& frame);
    void Follow(const SimFrame& previous, const SimFrame& current, float fraction);
    void Correct(const SimFrame& before, const SimFrame& after);

    EntityHandle entity;
    Vector3 positionError{0};  ///< From where the entity is to where it is shown.
    Quaternion rotationError = NoRotation;
};

}  // namespace romp
