#pragma once

#include <string>
#include <vector>

#include "platform/base/fields.h"

namespace romp {

class Json;

/// A language that the game can be played in.
struct TextLanguage {
    std::string Name;
    std::string Code;  ///< Its texts are the files of assets/text/<Code>/.

    ROMP_FIELDS(Name, Code)
};

/// assets/settings/text.json.
struct TextSettings {
    std::vector<std::string> Fonts;       ///< Files, the preferred one first.
    std::vector<TextLanguage> Languages;  ///< The first is the default, and stands in for what another lacks.

    ROMP_FIELDS(Fonts, Languages)
    void Validate(const Json& json) const;

    static const TextSettings& Current();
};

}  // namespace romp
