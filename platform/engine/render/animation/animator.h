#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/animation/animation_set.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/scene_event.h"

namespace romp {

/// Plays the states of an AnimationSet as its parameters ask, fading from one to the next.
class Animator final : public Component {
public:
    Asset<AnimationSet> Animations;
    std::map<std::string, float, std::less<>> Parameters;     ///< One that was never set is 0.
    std::map<std::string, SceneEvent<>, std::less<>> Events;  ///< Raised as a state passes an event of that name.

    ROMP_FIELDS(Animations, Parameters, Events)

    void SetNumber(std::string_view parameter, float value);
    void SetFlag(std::string_view parameter, bool value) { SetNumber(parameter, value ? 1 : 0); }
    float Number(std::string_view parameter) const;
    bool Flag(std::string_view parameter) const { return Number(parameter) != 0; }
    /// Starts the state that has this trigger, in this frame and from its beginning.
    void Fire(const std::string& trigger) { triggers.push_back(trigger); }

    /// Empty at rest.
    std::string_view StateName() const { return state ? state->Name : std::string_view{}; }
    /// Seconds; 0 for a state that does not exist.
    float DurationOf(std::string_view stateName) const;

    /// For each bone of the set, the matrix that takes the model at rest to its pose.
    void ComputeBones(std::vector<Matrix4>& matrices) const;

    void Validate(const Json& json) const;

private:
    void OnCreate() override;
    void LateUpdate() override;

    bool IsTriggered(const AnimationState& candidate) const;
    bool CanPlay(const AnimationState& candidate) const;
    void ChooseState();
    void UpdatePose();
    void RaiseEvents(float from, float to);

    const AnimationState* state = nullptr;
    float time = 0;  ///< In that state.
    bool settled = false;
    std::vector<std::string> triggers;
    std::vector<BonePose> pose;
    std::vector<BonePose> fadingPose;
    std::vector<Ref<SceneObject>> movedObjects;  ///< By bone.
};

}  // namespace romp
