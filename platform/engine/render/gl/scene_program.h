#pragma once

#include <string>

#include "platform/engine/render/gl/gl_objects.h"
#include "platform/engine/render/gl/scene_shaders.h"

namespace romp {

/// One of the scene's shaders, reading its PassBlock from uniform binding 0.
struct SceneProgram : GlProgram {
    explicit SceneProgram(const ShaderSource& source, std::string defines = {})
        : GlProgram(source.Vertex, source.Fragment, defines.append(PassBlockSource)) {
        glUniformBlockBinding(Name(), glGetUniformBlockIndex(Name(), "Pass"), 0);
    }
};

}  // namespace romp
