#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/text/localization.h"

namespace romp {

/// Lets a button choose a language.
class LanguageSetter final : public Component {
public:
    std::string LanguageName;

    ROMP_FIELDS(LanguageName)

    void Apply() const { Translations().SetLanguage(LanguageName); }
};

}  // namespace romp
