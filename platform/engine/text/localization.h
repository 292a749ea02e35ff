#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/observer_list.h"
#include "platform/engine/text/text_settings.h"

namespace romp {

/// What stands for each "{NAME}" of a text. The values are markup; see PlainText.
using TextParameters = std::map<std::string, std::string, std::less<>>;

/// The texts of one language by term, from all the files of assets/text/<code>/: `{"settings.title": "Settings"}`.
struct TextTable {
    std::map<std::string, std::string, std::less<>> Texts;

    /// Refuses a term that is defined twice.
    static TextTable LoadAsset(const std::string& code);
};

/// The player's language, which is remembered in the preferences, and the texts in it.
class Localization {
public:
    Localization();

    /// Raised after the language has changed.
    ObserverList<> OnLanguageChanged;

    const std::string& CurrentLanguageName() const { return current->Name; }
    const std::string& CurrentLanguageCode() const { return current->Code; }
    bool IsLanguageEnabled(std::string_view name) const;

    /// Logs a name that is not among the languages, and changes nothing.
    void SetLanguage(std::string_view name);

    bool HasTerm(std::string_view term) const { return fallback->Texts.contains(term); }

    /// Empty for an empty term. An unknown term is logged and shown as it stands, as is a "{NAME}" with no value.
    std::string Translate(std::string_view term, const TextParameters& parameters = {}) const;

private:
    const TextLanguage* FindLanguage(std::string_view name) const;
    void Use(const TextLanguage& language);

    const TextSettings& settings;
    const TextTable* fallback = nullptr;
    const TextTable* table = nullptr;
    const TextLanguage* current = nullptr;
};

/// The current engine's localisation.
Localization& Translations();

/// A term, or none. In an asset it is written as the term, which must exist.
struct LocalizedString {
    std::string Term;

    bool IsEmpty() const { return Term.empty(); }
    /// In the current language.
    std::string Text(const TextParameters& parameters = {}) const { return Translations().Translate(Term, parameters); }

    bool operator==(const LocalizedString&) const = default;
};

void FromJson(const Json& json, LocalizedString& text);

}  // namespace romp
