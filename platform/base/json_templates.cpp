/*
 * Expands templates from the inside out: an object's members come first, then its "Template" file
 * is loaded, given its arguments, expanded in turn and overlaid with the object's remaining
 * members. Substitution and merging work on a copy, so the parsed files kept in `files` stay as
 * read and serve later uses.
 */
#include "platform/base/json_templates.h"

#include <fmt/core.h>

#include <algorithm>

namespace romp {
namespace {

constexpr int MaxNesting = 16;
constexpr std::string_view ValueMark = "$";
constexpr std::string_view SpreadMark = "$...";

/// The argument that a value stands for, or null for an ordinary value.
const Json* ArgumentFor(const Json& value, std::string_view mark, const Json& arguments) {
    // With the mark "$", the text "$Label" looks up "Label". An unknown name fails, so a text that
    // begins with the mark cannot stand for itself.
    if (!value.IsString() || !value.AsString().starts_with(mark)) return nullptr;
    const Json* argument = arguments.Find(std::string_view{value.AsString()}.substr(mark.size()));
    if (!argument) value.Fail(fmt::format("{} is not among the template's Parameters", value.AsString()));
    return argument;
}

void Substitute(Json& value, const Json& arguments) {
    if (const Json* argument = ArgumentFor(value, ValueMark, arguments)) {
        // The argument is not scanned in turn: a "$" text inside it stays as it is.
        value = *argument;
    } else if (value.IsArray()) {
        std::vector<Json> items;
        for (Json& item : value.Items()) {
            // Tried before the plain mark, which "$...Rows" also begins with: `Substitute` would
            // look for a parameter named "...Rows" and fail.
            if (const Json* spread = ArgumentFor(item, SpreadMark, arguments)) {
                items.insert(items.end(), spread->Items().begin(), spread->Items().end());
            } else {
                Substitute(items.emplace_back(std::move(item)), arguments);
            }
        }
        value.Items() = std::move(items);
    } else if (value.IsObject()) {
        // Must precede the substitution, after which a null argument would look like a null
        // written in the file, and that one is kept.
        std::erase_if(value.Members(), [&](const JsonMember& member) {
            const Json* argument = ArgumentFor(member.Value, ValueMark, arguments);
            return argument && argument->IsNull();
        });
        for (JsonMember& member : value.Members()) Substitute(member.Value, arguments);
    }
}

bool HaveSameName(const Json& a, const Json& b) {
    const Json* nameOfA = a.Find("Name");
    const Json* nameOfB = b.Find("Name");
    return nameOfA && nameOfB && nameOfA->AsString() == nameOfB->AsString();
}

/// Lays `top` over `base`. The result has the origin of `top`, which is where a reader would look first.
void Merge(Json& base, Json top) {
    // `top` gives up its members and takes those of `base`, so the result keeps the order of
    // `base` but the origin of `top`.
    std::vector<JsonMember> overrides = std::move(top.Members());
    top.Members() = std::move(base.Members());
    base = std::move(top);

    for (JsonMember& member : overrides) {
        Json* existing = base.Find(member.Key);
        if (member.Value.IsNull()) {
            base.Erase(member.Key);
        } else if (existing && existing->IsObject() && member.Value.IsObject()) {
            Merge(*existing, std::move(member.Value));
        } else if (existing && member.Key == "Children") {
            std::vector<Json>& children = existing->Items();
            // Appended children can be matched too: if two overrides are named "Icon" and the
            // template has none, the first is appended and the second merges into it.
            for (Json& child : member.Value.Items()) {
                const auto match =
                    std::ranges::find_if(children, [&](const Json& c) { return HaveSameName(c, child); });
                if (match != children.end()) {
                    Merge(*match, std::move(child));
                } else {
                    children.push_back(std::move(child));
                }
            }
        } else {
            // A new object goes in whole, so a null nested in it stays a null instead of removing
            // something.
            base.Set(member.Key, std::move(member.Value));
        }
    }
}

}  // namespace

Json JsonTemplates::Expand(Json value) {
    ExpandInPlace(value, 0);
    return value;
}

Json JsonTemplates::Instantiate(std::string_view name) {
    return Instantiate(Json::String(std::string{name}), nullptr, 0);
}

void JsonTemplates::ExpandInPlace(Json& value, int depth) {
    if (value.IsArray()) {
        for (Json& item : value.Items()) ExpandInPlace(item, depth);
    }
    if (!value.IsObject()) return;

    for (JsonMember& member : value.Members()) ExpandInPlace(member.Value, depth);
    if (const Json* name = value.Find("Template")) {
        // `name` and the "With" pointer refer into `value`, so both members are erased only after
        // their use. They must be gone before the merge, or they would end up in the result.
        Json instance = Instantiate(*name, value.Find("With"), depth);
        value.Erase("Template");
        value.Erase("With");
        Merge(instance, std::move(value));
        value = std::move(instance);
    }
}

Json JsonTemplates::Instantiate(const Json& name, const Json* arguments, int depth) {
    // Depth counts templates within templates, not JSON levels. Depths 0 to 15 load a file; a
    // template that keeps reaching itself arrives at 16 and stops here.
    if (depth == MaxNesting) name.Fail(fmt::format("template \"{}\" contains itself", name.AsString()));
    Json instance = Load(name);

    const Json* declared = instance.Find("Parameters");
    Json values = declared ? *declared : Json::Object();
    instance.Erase("Parameters");
    if (arguments) {
        for (const auto& [key, argument] : arguments->Members()) {
            if (!values.Find(key)) argument.Fail(fmt::format("template \"{}\" has no such parameter", name.AsString()));
            values.Set(key, argument);
        }
    }
    // Comes before the nested expansion, so that a "$Label" inside a nested "With" is replaced by
    // this template's argument before the inner template receives it.
    Substitute(instance, values);
    ExpandInPlace(instance, depth + 1);
    return instance;
}

const Json& JsonTemplates::Load(const Json& name) {
    if (const auto known = files.find(name.AsString()); known != files.end()) return known->second;
    std::optional<Json> file = assets.TryReadJson(fmt::format("templates/{}.json", name.AsString()));
    if (!file) name.Fail(fmt::format("no template named \"{}\"", name.AsString()));
    return files[name.AsString()] = std::move(*file);
}

}  // namespace romp
