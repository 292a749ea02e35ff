#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/vec2.hpp>
#include <span>
#include <string_view>
#include <utility>

#include "platform/engine/render/bitmap.h"

// Owners of OpenGL ES objects. Each needs the same context to be current from its construction to its destruction.

namespace romp {

/// The name of a GL object, deleted with its owner.
class GlName {
public:
    using Generator = void (*)(GLsizei, GLuint*);
    using Deleter = void (*)(GLsizei, const GLuint*);

    GlName(Generator generate, Deleter deleter) : deleter(deleter) { generate(1, &name); }
    GlName(GlName&& other) noexcept : name(std::exchange(other.name, 0)), deleter(other.deleter) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(name, other.name);
        std::swap(deleter, other.deleter);
        return *this;
    }
    ~GlName() {
        if (name != 0) deleter(1, &name);
    }

    GLuint Get() const { return name; }

private:
    GLuint name = 0;
    Deleter deleter;
};

/// A linked pair of shaders.
class GlProgram {
public:
    /// Both sources get the version line, high precision and then `prelude` put before them.
    /// Throws std::runtime_error with the compiler's message.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});

    void Use() const { glUseProgram(name.Get()); }
    GLint Uniform(const char* uniform) const { return glGetUniformLocation(name.Get(), uniform); }
    GLuint Name() const { return name.Get(); }

private:
    GlName name;
};

/// Vertices, indices or a block of uniforms.
class GlBuffer {
public:
    explicit GlBuffer(GLenum target = GL_ARRAY_BUFFER) : target(target) {}

    void Bind() const { glBindBuffer(target, name.Get()); }
    GLuint Name() const { return name.Get(); }

    /// Binds the buffer and replaces its contents with those of a contiguous range.
    template <class Range>
    void Upload(const Range& items, GLenum usage = GL_STREAM_DRAW) {
        const auto bytes = std::as_bytes(std::span{items});
        Bind();
        glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
    }

private:
    GlName name{glGenBuffers, glDeleteBuffers};
    GLenum target;
};

/// Where the attributes of a draw call come from.
class GlVertexArray {
public:
    void Bind() const { glBindVertexArray(name.Get()); }

    /// Feeds an attribute of the bound array from the bound buffer. Integer types are normalised.
    static void Attribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset);

private:
    GlName name{glGenVertexArrays, glDeleteVertexArrays};
};

/// A two-dimensional texture, filtered linearly and clamped at its edges.
class GlTexture {
public:
    /// `format` is a sized one, such as GL_RGBA8 or GL_R8. The texture is left bound.
    explicit GlTexture(glm::ivec2 size, GLenum format = GL_RGBA8, bool mipmaps = false);
    explicit GlTexture(const Bitmap& bitmap, bool mipmaps = false);

    /// Replaces every texel from tightly packed bytes, laid out as `layout` (GL_RGBA or GL_RED).
    void Upload(const void* pixels, GLenum layout = GL_RGBA);
    void Bind(GLuint unit = 0) const { Bind(name.Get(), unit); }
    static void Bind(GLuint texture, GLuint unit);

    GLuint Name() const { return name.Get(); }
    glm::ivec2 Size() const { return size; }

private:
    GlName name{glGenTextures, glDeleteTextures};
    glm::ivec2 size;
    bool mipmaps;
};

/// A texture to draw into.
class GlFramebuffer {
public:
    /// `format` is GL_RGBA8, or GL_DEPTH_COMPONENT16 for depth alone. Throws std::runtime_error when GL refuses it.
    explicit GlFramebuffer(glm::ivec2 size, GLenum format = GL_RGBA8);

    /// Directs drawing here, over the whole texture.
    void Bind() const;
    GLuint Name() const { return name.Get(); }
    const GlTexture& Texture() const { return texture; }

private:
    GlTexture texture;
    GlName name{glGenFramebuffers, glDeleteFramebuffers};
};

/// Colour, depth and stencil to draw a scene into, with several samples to a pixel.
class GlSceneBuffer {
public:
    /// Takes as many of `samples` as the GPU has; 0 is no multisampling.
    GlSceneBuffer(glm::ivec2 size, int samples);

    void Bind() const;
    /// Copies the colour into a framebuffer of the same size (0 is the window), and leaves that one bound.
    void ResolveInto(GLuint framebuffer) const;
    glm::ivec2 Size() const { return size; }

private:
    GlName color{glGenRenderbuffers, glDeleteRenderbuffers};
    GlName depth{glGenRenderbuffers, glDeleteRenderbuffers};
    GlName name{glGenFramebuffers, glDeleteFramebuffers};
    glm::ivec2 size;
};

/// What has been drawn into a framebuffer (0 is the window).
Bitmap ReadPixels(GLuint framebuffer, glm::ivec2 size);

}  // namespace romp
