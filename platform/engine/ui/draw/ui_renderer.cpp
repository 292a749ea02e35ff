/*
 * Uploads the vertices and the joined indices of a UiDrawList once, then issues one draw call per
 * batch. Draw refreshes the glyph texture and sets the state that all batches share; Use sets
 * shader, texture and scissor for one batch, and TextureOf decodes a picture when it is first
 * needed and keeps the texture. The blending counts on colours and textures that have the alpha
 * multiplied in.
 */
#include "platform/engine/ui/draw/ui_renderer.h"

#include <fmt/core.h>

namespace romp {
namespace {

// Pixels become clip coordinates from -1 to 1: x = 480 on a screen 1920 wide gives 480 / 1920 * 2
// - 1 = -0.5.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec2 vertexEdge;
layout(location = 3) in vec4 vertexColor;
uniform vec2 screenSize;
uniform vec4 uvMapping;
out vec2 uv;
out vec2 edge;
out vec4 color;

void main() {
    uv = vertexUv * uvMapping.xy + uvMapping.zw;
    edge = vertexEdge;
    color = vertexColor;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D source;
in vec2 uv;
in vec2 edge;
in vec4 color;
out vec4 result;

void main() { result = COLOR; }
)";

}  // namespace

UiRenderer::Shader::Shader(std::string_view colorExpression)
    : Program(VertexShader, FragmentShader, fmt::format("#define COLOR {}\n", colorExpression)),
      ScreenSize(Program.Uniform("screenSize")),
      UvMapping(Program.Uniform("uvMapping")) {}

// The shaders must stand in the order of UiShading, which indexes them in Use. The one for text
// turns distance from the edge into coverage: a sample of 0.6 with the edge at 0.5 and 4 pixels
// per unit gives 0.1 * 4 + 0.5 = 0.9.
UiRenderer::UiRenderer(TextureLookup cameraTextures)
    : cameraTextures(std::move(cameraTextures)),
      shaders{Shader{"color"}, Shader{"color * texture(source, uv)"},
              Shader{"color * clamp((texture(source, uv).r - edge.x) * edge.y + 0.5, 0.0, 1.0)"}} {
    vertexArray.Bind();
    // Each attribute remembers the vertex buffer bound when it is set, so the buffer has to be
    // bound first.
    vertexBuffer.Bind();
    GlVertexArray::Attribute(0, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, Position));
    GlVertexArray::Attribute(1, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, Uv));
    GlVertexArray::Attribute(2, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, Edge));
    GlVertexArray::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(UiVertex), offsetof(UiVertex, Rgba));
}

void UiRenderer::Draw(const UiDrawList& list, GlyphAtlas& atlas, GLuint framebuffer, glm::ivec2 size) {
    glyphs = &glyphCopy.UpToDateWith(atlas);
    indices.clear();
    for (const UiBatch& batch : list.Batches())
        indices.insert(indices.end(), batch.Indices.begin(), batch.Indices.end());
    // The vertex array holds the binding of the index buffer, so it is bound before the indices
    // are uploaded.
    vertexArray.Bind();
    vertexBuffer.Upload(list.Vertices());
    indexBuffer.Upload(indices);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    // In bytes, not indices: after a batch of 6 indices the next begins at 24.
    std::size_t offset = 0;
    for (const UiBatch& batch : list.Batches()) {
        Use(batch.Material, size);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.Indices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));
        offset += batch.Indices.size() * sizeof(std::uint32_t);
    }
    // Left on, the last clip would also cut later drawing and clearing.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void UiRenderer::Use(const UiMaterial& material, Vector2 screenSize) {
    Vector4 uvMapping{1, 1, 0, 0};
    if (material.Shading == UiShading::Text) {
        glyphs->Bind();
        // Text has its uv in texels: 256 in an atlas 1024 wide becomes 0.25.
        uvMapping = {1.0f / Vector2{glyphs->Size()}, 0, 0};
    } else if (material.Source.Texture) {
        GlTexture::Bind(cameraTextures(*material.Source.Texture), 0);
    } else if (material.Source.File) {
        TextureOf(material).Bind();
        uvMapping = {1, -1, 0, 1};  // A bitmap has its top row first.
    }

    const Shader& shader = shaders[static_cast<std::size_t>(material.Shading)];
    shader.Program.Use();
    glUniform2fv(shader.ScreenSize, 1, &screenSize.x);
    glUniform4fv(shader.UvMapping, 1, &uvMapping.x);
    // Rounding the corners rather than the size makes clips that share an edge meet without gap or
    // overlap. From 10.4 to 20.6 becomes 10 to 21, so 11 pixels.
    const glm::ivec2 low{glm::round(material.Clip.Min)}, high{glm::round(material.Clip.Max)};
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

const GlTexture& UiRenderer::TextureOf(const UiMaterial& material) {
    const auto& file = material.Source.File;
    // One SVG at two resolutions makes two textures. The key shares ownership of the file, so its
    // address cannot pass to another file while the entry exists.
    const std::pair key{file, material.Resolution};
    if (const auto known = pictures.find(key); known != pictures.end()) return known->second;
    return pictures.try_emplace(key, file->Decode(material.Resolution), !file->IsScalable()).first->second;
}

}  // namespace romp
