/*
 * Draws the passes of a list in order, each into a multisampled buffer that is then resolved into
 * a render texture or the caller's framebuffer. Within a pass the shadow map comes first, then
 * opaque meshes, sky, decals, transparent meshes, sprites and text. Each step relies on the GL
 * state left by the one before, so moving a step means checking the blending, culling and depth
 * settings around it. Buffers are kept between frames until the size or quality changes.
 */
#include "platform/engine/render/gl/scene_renderer.h"

#include <algorithm>
#include <array>
#include <glm/matrix.hpp>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace romp {
namespace {

Vector4 AsVector(Color color) { return {color.R, color.G, color.B, color.A}; }

PassBlock BlockOf(const DrawPass& pass) {
    const Lighting& light = pass.Light;
    // The two values in FogLine are a slope and an offset. Fog from 20 to 60 gives 0.025 and -0.5,
    // a line that is 0 at 20 units and 1 at 60. The lower bound of 1 avoids dividing by zero when
    // both ends meet.
    const float fogPerUnit = 1 / std::max(light.FogEnd - light.FogStart, 1.f);
    return {.ViewProjection = pass.ViewProjection,
            .ScreenToWorld = glm::inverse(pass.ViewProjection),
            .SunProjection = pass.SunProjection,
            .EyeAndTime = {pass.Eye, pass.Time},
            .ToSun = {DirectionOf(light.ToSun), 0},
            .Sunlight = AsVector(light.Sunlight),
            .SkyLight = AsVector(light.SkyLight),
            .GroundLight = AsVector(light.GroundLight),
            .RimLight = AsVector(light.RimLight),
            .Zenith = AsVector(light.Zenith),
            .Horizon = AsVector(light.Horizon),
            .Nadir = AsVector(light.Nadir),
            .FogLine = {fogPerUnit, -light.FogStart * fogPerUnit, 0, 0}};
}

void Clear(Color color) {
    // Multiplied by alpha to match the blending in DrawPassInto, which takes colours in that form.
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// A software rasteriser frees and takes back large blocks in every frame, and slows to a third if
/// they go back to the system each time.
void KeepFreedMemory() {
#ifdef __GLIBC__
    // The heap returns memory only when more than 128 MiB lies free at its top, and blocks below
    // 32 MiB come from the heap.
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [&](const char* mark) { return name.find(mark) != name.npos; });
}

SceneRenderer::TextureTarget::TextureTarget(glm::ivec2 size, int samples) : Scene(size, samples), Picture(size) {
    Clear({0, 0, 0, 0});
}

SceneRenderer::SceneRenderer() {
    if (IsSoftwareRasteriser()) KeepFreedMemory();
}

void SceneRenderer::Draw(const DrawList& list, GLuint framebuffer, glm::ivec2 size, RenderQuality wanted) {
    // A scissor left on by other code would cut off clears and blits as well as drawing.
    glDisable(GL_SCISSOR_TEST);
    textures.DropExpired();
    FitBuffers(size, wanted);
    for (const DrawPass& pass : list.Passes) {
        if (pass.Target) {
            const TextureTarget& target = TargetOf(*pass.Target);
            DrawPassInto(pass, target.Scene);
            target.Scene.ResolveInto(target.Picture.Name());
        } else {
            DrawPassInto(pass, *screen);
            Present(framebuffer);
        }
    }
    // Only the last pass is looked at, so a pass for the screen must come after those for
    // textures, or its picture is cleared away here.
    if (list.Passes.empty() || list.Passes.back().Target) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
        Clear(Lighting{}.Zenith);
    }
}

GLuint SceneRenderer::TextureOf(const RenderTexture& texture) {
    // Making a target binds it, and the caller is in the middle of drawing elsewhere.
    GLint framebuffer = 0;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    const GLuint name = TargetOf(texture).Picture.Texture().Name();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return name;
}

// The size and sample count matter only when the target is first made. FitBuffers empties the
// cache on a change of quality, which keeps the sample count current.
SceneRenderer::TextureTarget& SceneRenderer::TargetOf(const RenderTexture& texture) {
    return textures.For(texture, glm::ivec2{texture.Width, texture.Height}, quality.Samples);
}

void SceneRenderer::FitBuffers(glm::ivec2 size, RenderQuality wanted) {
    if (screen && screen->Size() == size && quality == wanted) return;
    quality = wanted;
    // This happens on a change of window size too, so render textures lose their pictures until
    // their passes are drawn again.
    textures = {};
    screen.emplace(size, quality.Samples);
    if (quality.FilterEdges) unfiltered.emplace(size);
    shadowMap.reset();
    if (quality.ShadowMapSize == 0) return;
    shadowMap.emplace(glm::ivec2{quality.ShadowMapSize}, GL_DEPTH_COMPONENT16);
    // Applies to the shadow map's texture, which its constructor left bound. Sampling it then
    // yields the result of a depth comparison instead of the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void SceneRenderer::DrawPassInto(const DrawPass& pass, const GlSceneBuffer& buffer) {
    passBlock.Upload(std::array{BlockOf(pass)});
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, passBlock.Name());
    meshes.Upload(pass);

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    const bool shadowed = shadowMap && !pass.ShadowCasters.empty();
    // Must come before buffer.Bind, since it redirects drawing and the viewport to the shadow map.
    // It leaves the map on texture unit 0, where meshes.Draw expects it.
    if (shadowed) DrawShadowMap(pass);

    buffer.Bind();
    Clear(pass.Background);
    meshes.Draw(pass, pass.Opaque, shadowed);
    // From here on things are tested against the opaque meshes but do not hide one another.
    glDepthMask(GL_FALSE);
    if (pass.DrawsSky) CoverViewport(skyProgram);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    quads.DrawDecals(pass);
    glEnable(GL_CULL_FACE);
    // Drawn without shadows: DrawDecals may have put its stamps on texture unit 0, in place of the
    // shadow map.
    meshes.Draw(pass, pass.Transparent, false);
    glDisable(GL_CULL_FACE);
    quads.DrawSprites(pass);
    quads.DrawGlyphs(pass);

    // glClear obeys the depth mask, so with writing still off the next pass could not clear its
    // depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // With no array bound, an index buffer bound elsewhere cannot attach itself to the last one
    // used here.
    glBindVertexArray(0);
}

void SceneRenderer::DrawShadowMap(const DrawPass& pass) {
    shadowMap->Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    // Only the far sides go in, so that a lit face cannot shade itself.
    glCullFace(GL_FRONT);
    meshes.DrawDepth(pass.ShadowCasters);
    glCullFace(GL_BACK);
    shadowMap->Texture().Bind();
}

// Relies on DrawPassInto having turned off depth testing, blending and culling, any of which could
// spoil the filter's triangle.
void SceneRenderer::Present(GLuint framebuffer) {
    if (!quality.FilterEdges) return screen->ResolveInto(framebuffer);
    screen->ResolveInto(unfiltered->Name());
    // The viewport needs no change, as ResolveInto has just set it to the same size.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    unfiltered->Texture().Bind();
    const Vector2 texel = 1.f / Vector2{screen->Size()};
    edgeFilter.Use();
    glUniform2f(edgeFilter.Uniform("texel"), texel.x, texel.y);
    CoverViewport(edgeFilter);
}

void SceneRenderer::CoverViewport(const GlProgram& program) const {
    program.Use();
    // No vertex data is fed, so the program has to place its three corners by itself.
    noAttributes.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace romp
