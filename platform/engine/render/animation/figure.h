#pragma once

#include <memory>
#include <vector>

#include "platform/engine/render/animation/animator.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh/mesh.h"
#include "platform/engine/render/visual.h"

namespace romp {

/// One piece of a Figure, such as its head. Both fields may be changed at any time; with no mesh it draws nothing.
class SkinnedModel final : public Component {
public:
    Asset<romp::Mesh> Mesh;
    Asset<romp::Material> Material;

    ROMP_FIELDS(Mesh, Material)
};

/// Draws the SkinnedModels that are below it when it starts, posed by the Animator on its object. Pieces of one
/// material are joined into one mesh, so a dressed character is a single draw call.
class Figure final : public Visual {
public:
    void Submit(PassBuilder& pass) override;

private:
    struct Piece {
        Ref<SkinnedModel> Source;
        Asset<Mesh> JoinedMesh;
        Asset<Material> JoinedMaterial;
    };
    struct Joined {
        Asset<Material> Look;
        std::shared_ptr<Mesh> Shape = std::make_shared<Mesh>();
        std::vector<int> AnimatorBones;  ///< For each bone of the mesh; below zero for one that nothing moves.
    };

    void Start() override;
    /// True when any has changed since they were last joined.
    bool RefreshPieces();
    void Join();

    Ref<Animator> animator;
    std::vector<Piece> pieces;
    std::vector<Joined> joined;
    std::vector<Matrix4> posedBones;
    std::vector<Matrix4> meshBones;
};

}  // namespace romp
