/*
 * Hands out the settings of the "text" asset, with a check that refuses them without a font or
 * language.
 */
#include "platform/engine/text/text_settings.h"

#include "platform/engine/scene/asset.h"

namespace romp {

void TextSettings::Validate(const Json& json) const {
    if (Fonts.empty() || Languages.empty()) json.Fail("needs at least one font and one language");
}

const TextSettings& TextSettings::Current() { return *Assets().Load<TextSettings>("text"); }

}  // namespace romp
