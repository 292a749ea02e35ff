#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/enums.h"
#include "platform/base/fields.h"
#include "platform/base/json.h"

namespace romp {

/// Reads authored data, in which an unknown field is a mistake.
struct AuthoredJson {};

/// Reads stored or received records, which another version may have written with more fields.
struct RecordJson {
    static constexpr bool IgnoresUnknownFields = true;
};

/// Reads any value; fields that the JSON leaves out keep what they hold. Throws `JsonError`.
///
/// The first of these that exists for a type is used:
/// - `context.Read(json, value)`, for values that refer to something that the context knows;
/// - a free `FromJson(json, value)`, for a type with a written form of its own;
/// - the built-in forms: numbers, texts, enumerations (by name or number), optionals, vectors, arrays, maps with text
///   keys, and field lists. After its fields a type's `Validate(json)` runs, if it has one.
template <class T, class Context = AuthoredJson>
void ReadJson(const Json& json, T& value, Context&& context = {});

template <class T, class Context = AuthoredJson>
T ReadJsonAs(const Json& json, Context&& context = {}) {
    T value{};
    ReadJson(json, value, context);
    return value;
}

/// Reads an object's members into the fields that `visitFields(visit)` names.
template <class Context, class VisitFields>
void ReadJsonFields(const Json& json, Context& context, VisitFields visitFields) {
    for (const JsonMember& member : json.Members()) {
        bool known = requires { Context::IgnoresUnknownFields; };
        visitFields([&](std::string_view name, auto& field) {
            if (name != member.Key) return;
            ReadJson(member.Value, field, context);
            known = true;
        });
        if (!known) member.Value.Fail("unknown field");
    }
}

template <NamedEnum Enum>
Enum ReadJsonEnum(const Json& json) {
    if constexpr (FlagsEnum<Enum>) {
        if (json.IsArray()) {
            Enum flags{};
            for (const Json& item : json.Items()) flags |= ReadJsonEnum<Enum>(item);
            return flags;
        }
    }
    std::string choices;
    for (const auto& [name, value] : EnumEntries<Enum>) {
        if (json.IsNumber() ? json.AsInteger() == static_cast<int64_t>(value) : json.AsString() == name) return value;
        choices.append(choices.empty() ? "" : ", ").append(name);
    }
    json.Fail(json.Dump() + " is not one of " + choices);
}

template <class T, class Context>
void ReadJson(const Json& json, T& value, Context&& context) {
    if constexpr (requires { context.Read(json, value); }) {
        context.Read(json, value);
    } else if constexpr (requires { FromJson(json, value); }) {
        FromJson(json, value);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        value = static_cast<T>(json.AsInteger(Limits::min(), std::min<uint64_t>(Limits::max(), INT64_MAX)));
    } else if constexpr (std::is_floating_point_v<T>) {
        using Limits = std::numeric_limits<T>;
        const auto real = json.AsReal();
        if (real < Limits::lowest() || real > Limits::max()) json.Fail("is out of range");
        value = static_cast<T>(real);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
    } else if constexpr (NamedEnum<T>) {
        value = ReadJsonEnum<T>(json);
    } else if constexpr (HasFields<T>) {
        ReadJsonFields(json, context, [&](auto visit) { value.VisitFields(visit); });
        if constexpr (requires { value.Validate(json); }) value.Validate(json);
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        if (json.IsNull()) return value.reset();
        ReadJson(json, value.emplace(), context);
    } else if constexpr (requires { typename T::mapped_type; }) {
        value.clear();
        for (const JsonMember& member : json.Members()) ReadJson(member.Value, value[member.Key], context);
    } else {
        if constexpr (IsInstanceOf<T, std::vector>) {
            // Sized first, so that a context may keep the address of an element.
            value.clear();
            value.resize(json.Items().size());
        }
        const std::vector<Json>& items = json.Items(value.size());
        for (size_t index = 0; index < items.size(); ++index) ReadJson(items[index], value[index], context);
    }
}

}  // namespace romp
