/*
 * Holds a short list of named values and keeps it within limits on the number of entries and the
 * total text. Set replaces or appends without checking the limits; Merge and Serialize are where
 * they are enforced.
 */
#include "platform/net/relay/properties.h"

#include <algorithm>

namespace romp {
namespace {

constexpr size_t MaxEntries = 16;
constexpr size_t MaxTextBytes = 12 << 10;

}  // namespace

Properties::Properties(std::initializer_list<Entry> initial) {
    for (const Entry& entry : initial) Set(entry.Key, entry.Value);
}

const PropertyValue* Properties::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &Entry::Key);
    return found == entries.end() ? nullptr : &found->Value;
}

void Properties::Set(const std::string& key, const PropertyValue& value) {
    const auto found = std::ranges::find(entries, key, &Entry::Key);
    if (found == entries.end()) {
        entries.push_back({key, value});
    } else {
        found->Value = value;
    }
}

bool Properties::Merge(const Properties& changes) {
    Properties merged = *this;
    for (const Entry& entry : changes) merged.Set(entry.Key, entry.Value);
    // The result is judged, not the changes alone: 10 entries merged with 10 new keys make 20 and
    // are refused, while 10 changes to the same keys leave 10.
    if (!merged.IsWithinLimits()) return false;
    *this = std::move(merged);
    return true;
}

bool Properties::IsWithinLimits() const {
    size_t textBytes = 0;
    for (const Entry& entry : entries) {
        textBytes += entry.Key.size();
        if (const auto* text = entry.Value.As<std::string>()) textBytes += text->size();
    }
    return entries.size() <= MaxEntries && textBytes <= MaxTextBytes;
}

void Properties::Serialize(BitStream& stream) {
    stream.SerializeList(entries, MaxEntries);
    // The text total runs over all entries, so it is judged on the whole list.
    if (!IsWithinLimits()) stream.Fail();
}

}  // namespace romp
