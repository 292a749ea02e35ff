#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/transport/one_of.h"

namespace romp {

using PropertyValue = OneOf<bool, int64_t, std::string>;

/// The custom properties of a room or a player: a few named values.
class Properties {
public:
    struct Entry {
        std::string Key;
        PropertyValue Value;

        ROMP_FIELDS(Key, Value)
    };

    Properties() = default;
    Properties(std::initializer_list<Entry> initial);

    /// Null when the key is missing.
    const PropertyValue* Find(std::string_view key) const;

    /// None when the key is missing or holds another type. T is bool, int64_t or std::string.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const PropertyValue* value = Find(key);
        if (!value || !value->As<T>()) return std::nullopt;
        return *value->As<T>();
    }

    void Set(const std::string& key, const PropertyValue& value);
    /// Sets every entry of `changes`; false, with nothing changed, when the result would be too large.
    bool Merge(const Properties& changes);
    /// Few and small enough for a whole room's worth to fit one message. Larger ones do not encode or decode.
    bool IsWithinLimits() const;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    void Serialize(BitStream& stream);

private:
    std::vector<Entry> entries;
};

}  // namespace romp
