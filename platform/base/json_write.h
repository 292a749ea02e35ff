#pragma once

#include <optional>
#include <string>

#include "platform/base/enums.h"
#include "platform/base/fields.h"
#include "platform/base/json.h"

namespace romp {

/// The shortest text that reads back as the same value, always with a point or an exponent. Infinities and NaN,
/// which JSON cannot hold, become 0.0.
Json RealToJson(float value);
Json RealToJson(double value);

/// Writes any value: fields in their listed order, enumerations as numbers. A type with a written form of its own
/// supplies a free `ToJson(value)`.
template <class T>
Json WriteJson(const T& value) {
    if constexpr (requires { ToJson(value); }) {
        return ToJson(value);
    } else if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Json::Bool(value);
    } else if constexpr (std::is_integral_v<T>) {
        return Json::Number(std::to_string(value));
    } else if constexpr (std::is_enum_v<T>) {
        return WriteJson(ToUnderlying(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return RealToJson(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return Json::String(std::string{value});
    } else if constexpr (HasFields<const T>) {
        Json object = Json::Object();
        ForEachField(value, [&](std::string_view name, const auto& field) { object.Set(name, WriteJson(field)); });
        return object;
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        return value ? WriteJson(*value) : Json{};
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json object = Json::Object();
        for (const auto& [key, element] : value) object.Set(key, WriteJson(element));
        return object;
    } else {
        Json array = Json::Array();
        for (const auto& element : value) array.Items().push_back(WriteJson(element));
        return array;
    }
}

}  // namespace romp
