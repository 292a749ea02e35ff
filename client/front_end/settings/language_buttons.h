#pragma once

#include <string>
#include <vector>

#include "platform/engine/ui/controls/language_setter.h"
#include "platform/engine/ui/graphics/label.h"
#include "platform/engine/ui/graphics/picture.h"

namespace romp {

/// Shows the name and the flag of the current language on a button.
class UISettings_ButtonLanguage final : public Component {
public:
    /// How one language is shown.
    struct Language {
        std::string Name;
        std::string Code;
        Sprite Flag;

        ROMP_FIELDS(Name, Code, Flag)
    };

    void UpdateUI();

    ROMP_FIELDS(selectedLanguageText, flagImage, languages)

private:
    void Start() override;

    Ref<Label> selectedLanguageText;
    Ref<Picture> flagImage;
    std::vector<Language> languages;
};

/// An entry of the language list: ticked while its language is the current one, and hidden if that is not enabled.
class UIButton_LanguageItem final : public Component {
public:
    void OnLocalizeEvent();

    ROMP_FIELDS(setter, selectedImage)

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<LanguageSetter> setter;
    Ref<SceneObject> selectedImage;
};

}  // namespace romp
