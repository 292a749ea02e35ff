/*
 * Draws a character out of separate skinned pieces that share one skeleton. Start collects the
 * pieces; each Submit compares them with what was last joined, and rebuilds the joined meshes only
 * after a change. Every group in view then gets the animator's current matrices, rearranged into
 * the order of its own mesh's bones.
 */
#include "platform/engine/render/animation/figure.h"

#include <algorithm>

#include "platform/engine/render/pass_builder.h"

namespace romp {
namespace {

/// How far a pose may reach beyond the model at rest.
constexpr float PoseReach = 0.6f;

}  // namespace

void Figure::Start() {
    animator = Object().Find<Animator>();
    for (SkinnedModel* piece : Object().FindAllBelow<SkinnedModel>(Search::IncludeInactive)) pieces.push_back({piece});
}

void Figure::Submit(PassBuilder& pass) {
    if (RefreshPieces()) Join();
    for (const Joined& group : joined) {
        const PlacedMesh placed{*group.Shape, GetTransform().WorldMatrix()};
        // The extent is that of the model at rest, so without the margin a figure would vanish
        // while an outstretched limb is still in view.
        if (!pass.Sees(placed.Extent.Grown(Vector3{PoseReach * placed.Scale}))) continue;

        if (animator) animator->ComputeBones(posedBones);
        meshBones.clear();
        for (const int bone : group.AnimatorBones) meshBones.push_back(bone < 0 ? Matrix4{1} : posedBones[bone]);
        pass.AddSkinned(placed, group.Look.Get(), meshBones);
    }
}

bool Figure::RefreshPieces() {
    bool changed = false;
    for (Piece& piece : pieces) {
        // A piece that is gone or not running counts as one without a mesh, so switching it off
        // also leads to a new join.
        const SkinnedModel* source = piece.Source && piece.Source->IsRunning() ? piece.Source.Get() : nullptr;
        if (source ? source->Mesh == piece.JoinedMesh && source->Material == piece.JoinedMaterial : !piece.JoinedMesh)
            continue;
        piece.JoinedMesh = source ? source->Mesh : nullptr;
        piece.JoinedMaterial = source ? source->Material : nullptr;
        changed = true;
    }
    return changed;
}

void Figure::Join() {
    joined.clear();
    for (const Piece& piece : pieces) {
        if (!piece.JoinedMesh) continue;
        auto group = std::ranges::find(joined, piece.JoinedMaterial, &Joined::Look);
        // Each new group makes a Mesh of its own to append to, so the pieces' shared assets stay
        // unchanged.
        if (group == joined.end()) group = joined.insert(group, {piece.JoinedMaterial});
        group->Shape->Append(*piece.JoinedMesh);
    }
    for (Joined& group : joined) {
        for (const std::string& bone : group.Shape->Bones) {
            // Looked up by name once per join, so that drawing needs only indices.
            group.AnimatorBones.push_back(animator ? animator->Animations->FindBone(bone) : -1);
        }
    }
}

}  // namespace romp
