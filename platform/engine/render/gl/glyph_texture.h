#pragma once

#include <optional>

#include "platform/engine/render/gl/gl_objects.h"
#include "platform/engine/text/glyph_atlas.h"

namespace romp {

/// The GPU's copy of a glyph atlas.
class GlyphTexture {
public:
    /// Uploads the atlas again if it has gained characters.
    const GlTexture& UpToDateWith(GlyphAtlas& atlas) {
        if (!texture || version != atlas.Version()) {
            texture.emplace(glm::ivec2{GlyphAtlas::Width, atlas.Height()}, GL_R8).Upload(atlas.Pixels().data(), GL_RED);
            version = atlas.Version();
        }
        return *texture;
    }

private:
    std::optional<GlTexture> texture;
    std::size_t version = 0;
};

}  // namespace romp
