#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/fields.h"
#include "platform/engine/scene/geometry.h"

namespace romp {

/// How a bone differs from its rest, about its pivot.
struct BonePose {
    Vector3 Position{0};
    Vector3 Rotation{0};  ///< Euler angles.
    Vector3 Scale{1};
};

struct AnimationBone {
    std::string Name;
    std::string Parent;        ///< An earlier bone, or empty.
    Vector3 Pivot{0};          ///< Where it is in the model at rest.
    bool MovesObject = false;  ///< It poses the object of its name below the animator.

    ROMP_FIELDS(Name, Parent, Pivot, MovesObject)

    int ParentIndex = -1;
};

/// One bone's part in a state. Each list of keys is spread evenly over the period and joined smoothly.
struct AnimationTrack {
    std::string Bone;
    std::vector<Vector3> Position, Rotation, Scale;
    Vector3 Spin{0};              ///< Degrees a second, on top of Rotation.
    std::optional<float> Period;  ///< Seconds; by default the state's Duration.
    float Phase = 0;              ///< The share of a period by which a loop runs ahead.

    ROMP_FIELDS(Bone, Position, Rotation, Scale, Spin, Period, Phase)

    int BoneIndex = 0;
};

struct AnimationEvent {
    std::string Name;
    float At = 0;  ///< From 0 to 1 of the state's Duration.

    ROMP_FIELDS(Name, At)
};

/// Something that a model does, and when.
struct AnimationState {
    std::string Name;
    std::map<std::string, float> When;  ///< Parameters that must each be above a value; true counts as 1.
    std::string Trigger;                ///< If set, only this trigger starts it.
    std::vector<std::string> From;      ///< If any, the only states that it can follow.
    float Duration = 1;
    bool Loop = true;   ///< Otherwise it gives way when it has played once.
    float Fade = 0.1f;  ///< Seconds over which it takes over.
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;

    ROMP_FIELDS(Name, When, Trigger, From, Duration, Loop, Fade, Tracks, Events)

    /// Writes the bones that it has tracks for.
    void Sample(float time, std::vector<BonePose>& pose) const;
};

/// A skeleton and its states, most urgent first: the first one that can play does.
struct AnimationSet {
    static constexpr std::string_view AssetFolder = "animations";

    std::vector<AnimationBone> Bones;
    std::vector<AnimationState> States;

    ROMP_FIELDS(Bones, States)

    /// Below zero when there is none.
    int FindBone(std::string_view name) const;
    const AnimationState* FindState(std::string_view name) const;

    /// Also turns the names of bones into indices.
    void Validate(const Json& json);
};

}  // namespace romp
