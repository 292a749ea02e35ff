/*
 * Keeps the language button and the list's entries in step with the current language. Both listen
 * for changes and also refresh themselves once, on start or on enabling, because the event tells
 * only of later changes.
 */
#include "client/front_end/settings/language_buttons.h"

#include <algorithm>

#include "platform/base/log.h"

namespace romp {

void UISettings_ButtonLanguage::Start() {
    Listen(Translations().OnLanguageChanged, &UISettings_ButtonLanguage::UpdateUI);
    UpdateUI();
}

void UISettings_ButtonLanguage::UpdateUI() {
    const auto current = std::ranges::find(languages, Translations().CurrentLanguageCode(), &Language::Code);
    // An unlisted or nameless language leaves the previous name and flag in place.
    if (current == languages.end() || current->Name.empty()) return Log::Error("Language doesn't exist");
    selectedLanguageText->SetText(current->Name);
    flagImage->Sprite = current->Flag;
}

void UIButton_LanguageItem::OnCreate() {
    Listen(Translations().OnLanguageChanged, &UIButton_LanguageItem::OnLocalizeEvent);
}

void UIButton_LanguageItem::OnEnable() {
    OnLocalizeEvent();
    if (!Translations().IsLanguageEnabled(setter->LanguageName)) Object().SetActive(false);
}

void UIButton_LanguageItem::OnLocalizeEvent() {
    // Entries are matched by language name, whereas the button above looks its language up by
    // code.
    selectedImage->SetActive(Translations().CurrentLanguageName() == setter->LanguageName);
}

}  // namespace romp
