#pragma once

#include <string_view>

#include "platform/engine/scene/geometry.h"

namespace romp {

/// The uniforms that every shader of a pass shares; it mirrors the block in PassBlockSource.
struct PassBlock {
    Matrix4 ViewProjection;
    Matrix4 ScreenToWorld;
    Matrix4 SunProjection;
    Vector4 EyeAndTime;
    Vector4 ToSun;
    Vector4 Sunlight;
    Vector4 SkyLight;
    Vector4 GroundLight;
    Vector4 RimLight;
    Vector4 Zenith;
    Vector4 Horizon;
    Vector4 Nadir;
    Vector4 FogLine;  ///< The fog at a depth is x * depth + y.
};

struct ShaderSource {
    std::string_view Vertex;
    std::string_view Fragment;
};

extern const std::string_view PassBlockSource;

/// Its variants are chosen with SKINNED, SHINY, SHADOWED, SIDES, STRIPES, CHECKS and LAVA.
extern const ShaderSource MeshShader;
extern const ShaderSource ShadowCasterShader;
extern const ShaderSource SkyShader;
/// Copies a picture and softens its jagged edges. It has no use for the PassBlock.
extern const ShaderSource EdgeFilterShader;
/// With GLYPHS, the texture is a distance field of text.
extern const ShaderSource QuadShader;

}  // namespace romp
