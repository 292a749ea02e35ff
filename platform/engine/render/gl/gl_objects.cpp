/*
 * Compiles and links shaders, and creates, fills, binds and reads back textures and framebuffers.
 * The constructors do their setup at once and throw when a shader, a link or a framebuffer check
 * fails, so a caller is never left with a half-built object. The work goes through GL's current
 * bindings, so building or filling an object changes what is bound, and a caller that is drawing
 * elsewhere has to bind its own target again.
 */
#include "platform/engine/render/gl/gl_objects.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <string>

namespace romp {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    // GLSL ES wants the version line before anything else, so the prelude can only follow it.
    const std::string source = std::string("#version 300 es\nprecision highp float;\n").append(prelude).append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on while it is attached.

    // A throw from here on does not leak the shader. The GlName inside GlProgram is already
    // complete, so it deletes the program, and the attached shader goes with it.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 2048> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("cannot compile a shader: ") + message.data());
}

void RequireCompleteFramebuffer() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver refused a framebuffer");
    }
}

// The viewport is not part of a framebuffer's state. Unless it is set with each bind, drawing
// keeps the size of the previous target.
void BindWhole(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

}  // namespace

// GL makes programs one at a time, without a count, so two lambdas adapt its calls to the
// signatures that GlName takes.
GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : name([](GLsizei, GLuint* program) { *program = glCreateProgram(); },
           [](GLsizei, const GLuint* program) { glDeleteProgram(*program); }) {
    AttachShader(Name(), GL_VERTEX_SHADER, prelude, vertexSource);
    AttachShader(Name(), GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(Name());

    GLint linked = GL_FALSE;
    glGetProgramiv(Name(), GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 2048> message{};
    glGetProgramInfoLog(Name(), message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("cannot link shaders: ") + message.data());
}

void GlVertexArray::Attribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // While a buffer is bound to GL_ARRAY_BUFFER, the last argument is a byte offset into it. The
    // vertex array remembers that buffer, so binding another one later does not disturb the
    // attribute.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

GlTexture::GlTexture(glm::ivec2 size, GLenum format, bool mipmaps) : size(size), mipmaps(mipmaps) {
    // Counts the halvings down to one texel: a longer side of 300 gives 9 levels, for 300, 150,
    // 75, 37, 18, 9, 4, 2 and 1. Storage is immutable, so the count cannot grow later.
    const auto levels = mipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels), format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::GlTexture(const Bitmap& bitmap, bool mipmaps) : GlTexture({bitmap.Width, bitmap.Height}, GL_RGBA8, mipmaps) {
    Upload(bitmap.Pixels.data());
}

void GlTexture::Upload(const void* pixels, GLenum layout) {
    Bind();
    // GL expects rows to start at multiples of 4 bytes by default, which would skew a GL_RED image
    // whose width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, layout, GL_UNSIGNED_BYTE, pixels);
    // Only level 0 was written, so the smaller levels would otherwise keep their old contents.
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::Bind(GLuint texture, GLuint unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

GlFramebuffer::GlFramebuffer(glm::ivec2 size, GLenum format) : texture(size, format) {
    Bind();
    const GLenum attachment = format == GL_DEPTH_COMPONENT16 ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
    RequireCompleteFramebuffer();
}

void GlFramebuffer::Bind() const { BindWhole(Name(), texture.Size()); }

GlSceneBuffer::GlSceneBuffer(glm::ivec2 size, int samples) : size(size) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const auto attach = [&](const GlName& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
    };
    // The attachments go to whichever framebuffer is bound, so this one must be bound before
    // `attach` runs.
    Bind();
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    RequireCompleteFramebuffer();
}

void GlSceneBuffer::Bind() const { BindWhole(name.Get(), size); }

void GlSceneBuffer::ResolveInto(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // A multisampled blit needs the same rectangle on both sides. Depth and stencil are not
    // copied.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    BindWhole(framebuffer, size);
}

Bitmap ReadPixels(GLuint framebuffer, glm::ivec2 size) {
    Bitmap bitmap{size.x, size.y};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    // GL gives the bottom row first, so rows trade places until the top one leads. With a height
    // of 5, rows 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y) + 4 * size.x, bitmap.At(0, size.y - 1 - y));
    }
    return bitmap;
}

}  // namespace romp
