/*
 * Works out how bones are posed at a moment of a state, and ties the names in an animation set to
 * bones and states. Validate has to come before Sample: it stores the bone indices by which Sample
 * writes into the pose, and reports the zero durations and periods that Sample would divide by.
 */
#include "platform/engine/render/animation/animation_set.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/base/json.h"
#include "platform/engine/render/spline.h"

namespace romp {

void AnimationState::Sample(float time, std::vector<BonePose>& pose) const {
    for (const AnimationTrack& track : Tracks) {
        const float periods = time / track.Period.value_or(Duration);
        // With a Period of 2, a loop with Phase 0.25 at 3 seconds is at fract(1.5 + 0.25) = 0.75.
        // A state that plays once ignores Phase, and its progress may pass 1.
        const float progress = Loop ? glm::fract(periods + track.Phase) : periods;
        BonePose& bone = pose[track.BoneIndex];
        if (!track.Position.empty()) bone.Position = SplineAt(track.Position, progress, Loop);
        if (!track.Rotation.empty()) bone.Rotation = SplineAt(track.Rotation, progress, Loop);
        if (!track.Scale.empty()) bone.Scale = SplineAt(track.Scale, progress, Loop);
        // Added rather than assigned, so for a track without Rotation keys the pose must come in
        // freshly reset, or the turn would pile up from frame to frame. It uses plain time, so it
        // runs on across periods.
        bone.Rotation += track.Spin * time;
    }
}

int AnimationSet::FindBone(std::string_view name) const {
    const auto bone = std::ranges::find(Bones, name, &AnimationBone::Name);
    return bone == Bones.end() ? -1 : static_cast<int>(bone - Bones.begin());
}

const AnimationState* AnimationSet::FindState(std::string_view name) const {
    const auto state = std::ranges::find(States, name, &AnimationState::Name);
    return state == States.end() ? nullptr : &*state;
}

void AnimationSet::Validate(const Json& json) {
    for (int index = 0; index < std::ssize(Bones); ++index) {
        AnimationBone& bone = Bones[index];
        if (bone.Parent.empty()) continue;
        bone.ParentIndex = FindBone(bone.Parent);
        // Animator::ComputeBones goes through the bones once and needs the parent's matrix by
        // then. This also rules out cycles and a bone that names itself.
        if (bone.ParentIndex < 0 || bone.ParentIndex >= index) {
            json.At("Bones").Items()[index].Fail("no earlier bone is named \"" + bone.Parent + "\"");
        }
    }
    for (std::size_t index = 0; index < States.size(); ++index) {
        AnimationState& state = States[index];
        const Json& where = json.At("States").Items()[index];
        if (state.Duration <= 0) where.Fail("Duration must be above zero");
        for (const std::string& earlier : state.From) {
            if (!FindState(earlier)) where.Fail("no state is named \"" + earlier + "\"");
        }
        for (AnimationTrack& track : state.Tracks) {
            track.BoneIndex = FindBone(track.Bone);
            if (track.BoneIndex < 0) where.Fail("no bone is named \"" + track.Bone + "\"");
            if (track.Period.value_or(1) <= 0) where.Fail("a Period must be above zero");
        }
    }
}

}  // namespace romp
