/*
 * Finds the text of a term in the current language, or else in the first language of the settings,
 * and fills in its parameters. Use switches the table, both at the start and from SetLanguage,
 * which also saves the choice and tells listeners. Terms in JSON are checked as they are read.
 */
#include "platform/engine/text/localization.h"

#include "platform/base/log.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/per_engine.h"
#include "platform/engine/storage/preference_store.h"

namespace romp {
namespace {

constexpr std::string_view LanguageKey = "Language";

/// One pass, so that a value which itself holds braces is left alone.
std::string WithParameters(std::string_view text, const TextParameters& parameters) {
    std::string result;
    while (!text.empty()) {
        // In "{n} left" with n = 3, end is 2, the name is "n", and three characters give way to
        // "3". An unknown or unclosed brace is copied as one character and the scan goes on behind
        // it, so "{a {n}" still fills in n.
        const std::size_t end = text.front() == '{' ? text.find('}') : text.npos;
        const auto parameter = end == text.npos ? parameters.end() : parameters.find(text.substr(1, end - 1));
        const bool known = parameter != parameters.end();
        result += known ? parameter->second : text.substr(0, 1);
        text.remove_prefix(known ? end + 1 : 1);
    }
    return result;
}

}  // namespace

TextTable TextTable::LoadAsset(const std::string& code) {
    TextTable table;
    for (const std::string& path : Assets().Files().List("text/" + code)) {
        const Json file = Assets().Files().ReadJson(path);
        for (const auto& [term, text] : file.Members()) {
            // emplace keeps the earlier text and returns false, which also catches a term repeated
            // across two files of a language.
            if (!table.Texts.emplace(term, text.AsString()).second) text.Fail("this term is defined twice");
        }
    }
    return table;
}

Localization::Localization() : settings(TextSettings::Current()) {
    // The first language is loaded even when another is chosen, because its table becomes the
    // fallback. The settings must list at least one.
    Use(settings.Languages.front());
    fallback = table;
    // A saved name that the settings do not list finds nothing, and the first language stays.
    if (const TextLanguage* chosen = FindLanguage(Preferences().GetString(LanguageKey))) Use(*chosen);
}

bool Localization::IsLanguageEnabled(std::string_view name) const { return FindLanguage(name) != nullptr; }

void Localization::SetLanguage(std::string_view name) {
    const TextLanguage* language = FindLanguage(name);
    if (!language) return Log::Error("There is no language named \"{}\"", name);
    if (language == current) return;

    Use(*language);
    Preferences().SetString(LanguageKey, name);
    Preferences().Save();
    // Comes last, so that listeners who translate again already get the new table.
    OnLanguageChanged.Raise();
}

std::string Localization::Translate(std::string_view term, const TextParameters& parameters) const {
    if (term.empty()) return {};
    for (const TextTable* candidate : {table, fallback}) {
        const auto text = candidate->Texts.find(term);
        if (text != candidate->Texts.end()) return WithParameters(text->second, parameters);
    }
    Log::Error("There is no text for the term \"{}\"", term);
    return std::string{term};
}

const TextLanguage* Localization::FindLanguage(std::string_view name) const {
    const auto found = std::ranges::find(settings.Languages, name, &TextLanguage::Name);
    // Points into the settings' own list, which is why SetLanguage can compare languages by
    // address.
    return found == settings.Languages.end() ? nullptr : &*found;
}

void Localization::Use(const TextLanguage& language) {
    table = Assets().Load<TextTable>(language.Code).Get();
    current = &language;
}

Localization& Translations() {
    static const PerEngine<Localization> Instance;
    return Instance();
}

void FromJson(const Json& json, LocalizedString& text) {
    text.Term = json.AsString();
    // A mistyped term fails here, while the file is read; Translate would only log it and show the
    // term. An empty term is allowed.
    if (!text.IsEmpty() && !Translations().HasTerm(text.Term))
        json.Fail(fmt::format("no term \"{}\" in assets/text", text.Term));
}

}  // namespace romp
