/*
 * Chooses a state each frame, advances its clock, poses the bones and then raises the events that
 * were passed. LateUpdate runs these steps in that order, so parameters and triggers set earlier
 * in the frame count at once, while a trigger fired by an event listener waits for the next
 * choice. The resulting pose is kept between frames: ComputeBones turns it into matrices on
 * request, and the next state fades out of it.
 */
#include "platform/engine/render/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace romp {

void Animator::SetNumber(std::string_view parameter, float value) {
    // The lookup works on the view itself; a string is built only for a parameter that is not
    // there yet.
    const auto known = Parameters.find(parameter);
    (known != Parameters.end() ? known->second : Parameters[std::string{parameter}]) = value;
}

float Animator::Number(std::string_view parameter) const {
    const auto known = Parameters.find(parameter);
    return known != Parameters.end() ? known->second : 0;
}

float Animator::DurationOf(std::string_view stateName) const {
    const AnimationState* found = Animations->FindState(stateName);
    return found ? found->Duration : 0;
}

void Animator::ComputeBones(std::vector<Matrix4>& matrices) const {
    matrices.resize(pose.size());
    for (std::size_t index = 0; index < pose.size(); ++index) {
        const AnimationBone& bone = Animations->Bones[index];
        Matrix4 matrix = bone.ParentIndex < 0 ? Matrix4{1} : matrices[bone.ParentIndex];
        // Moves the pivot to the origin, scales, turns, and moves it back with the pose's offset.
        // With a pivot at height 2 and a scale of 2, a point at height 3 ends at (3 - 2) * 2 + 2 =
        // 4. Pivots are in model space, not relative to the parent, so a bone at rest adds nothing
        // to its parent's matrix.
        matrix =
            glm::translate(matrix, bone.Pivot + pose[index].Position) * glm::mat4_cast(FromEuler(pose[index].Rotation));
        matrices[index] = glm::translate(glm::scale(matrix, pose[index].Scale), -bone.Pivot);
    }
}

void Animator::Validate(const Json& json) const {
    if (!Animations) json.Fail("needs Animations");
}

void Animator::OnCreate() {
    pose.resize(Animations->Bones.size());
    fadingPose = pose;
    for (const AnimationBone& bone : Animations->Bones) {
        // Bones that move no object get an empty entry too, so that the list can be indexed by
        // bone.
        movedObjects.emplace_back(bone.MovesObject ? Object().FindChild(bone.Name) : nullptr);
    }
}

void Animator::LateUpdate() {
    ChooseState();
    // At rest the pose is written once and then left alone until a state is chosen.
    if (settled) return;
    const float before = std::exchange(time, time + FrameTime().Delta);
    UpdatePose();
    if (state) RaiseEvents(before / state->Duration, time / state->Duration);
    settled = !state;
}

bool Animator::IsTriggered(const AnimationState& candidate) const {
    return std::ranges::find(triggers, candidate.Trigger) != triggers.end();
}

bool Animator::CanPlay(const AnimationState& candidate) const {
    for (const auto& [parameter, threshold] : candidate.When) {
        // The value must be strictly above: a threshold of 0 passes for a flag that is on, a
        // threshold of 1 does not.
        if (Number(parameter) <= threshold) return false;
    }
    // The current state needs neither its trigger nor From to carry on. One that plays once stops
    // qualifying when its time reaches Duration, unless it is triggered again.
    if (&candidate == state) return candidate.Loop || time < candidate.Duration || IsTriggered(candidate);
    if (!candidate.Trigger.empty() && !IsTriggered(candidate)) return false;
    return candidate.From.empty() || std::ranges::find(candidate.From, StateName()) != candidate.From.end();
}

void Animator::ChooseState() {
    const auto& states = Animations->States;
    const auto first =
        std::ranges::find_if(states, [&](const AnimationState& candidate) { return CanPlay(candidate); });
    const AnimationState* chosen = first == states.end() ? nullptr : &*first;
    // A fired trigger restarts even the state that is already playing. The fade starts from the
    // pose as last shown, itself perhaps half faded, so that an interrupted fade does not jump.
    if (chosen != state || (chosen && IsTriggered(*chosen))) {
        state = chosen;
        time = 0;
        settled = false;
        fadingPose = pose;
    }
    // Triggers last for one choice: one that no state could use now is dropped, not saved for
    // later.
    triggers.clear();
}

void Animator::UpdatePose() {
    // Sample leaves bones without keys as they are and adds Spin to them, so each frame has to
    // start from rest.
    std::ranges::fill(pose, BonePose{});
    if (state) state->Sample(time, pose);

    // The share of the old pose: with a Fade of 0.2, at 0.05 seconds it is 0.75. A Fade of 0 never
    // reaches the division, and going to rest has no fade.
    const float faded = state && time < state->Fade ? 1 - time / state->Fade : 0;
    for (std::size_t index = 0; index < pose.size(); ++index) {
        BonePose& bone = pose[index];
        bone.Position = glm::mix(bone.Position, fadingPose[index].Position, faded);
        bone.Rotation = glm::mix(bone.Rotation, fadingPose[index].Rotation, faded);
        bone.Scale = glm::mix(bone.Scale, fadingPose[index].Scale, faded);
        if (!movedObjects[index]) continue;

        Transform& moved = movedObjects[index]->GetTransform();
        moved.SetLocalPosition(Animations->Bones[index].Pivot + bone.Position);
        moved.SetLocalRotation(FromEuler(bone.Rotation));
        moved.SetLocalScale(bone.Scale);
    }
}

void Animator::RaiseEvents(float from, float to) {
    for (const AnimationEvent& event : state->Events) {
        // Finds the first pass of a loop's event at or after `from`. For At 0.25 and a frame from
        // 1.9 to 2.3, that is 0.25 + ceil(1.65) = 2.25, so it is raised. As `to` is excluded, an
        // event on the border of two frames is raised once, by the later one. A frame longer than
        // the loop still raises it once.
        const float due = state->Loop ? event.At + std::ceil(from - event.At) : event.At;
        if (due < from || due >= to) continue;
        if (const auto listeners = Events.find(event.Name); listeners != Events.end()) listeners->second.Raise();
    }
}

}  // namespace romp
