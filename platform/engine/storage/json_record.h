#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json_read.h"
#include "platform/base/json_write.h"
#include "platform/base/log.h"
#include "platform/engine/storage/preference_store.h"

namespace romp {

/// A record as text: its fields in their listed order, enumerations as numbers, no white space.
template <class Record>
std::string RecordToText(const Record& record) {
    return WriteJson(record).Dump();
}

/// Fields that the text leaves out keep their defaults, and unknown ones are ignored. Throws `JsonError` for what is
/// not JSON, or not such a record.
template <class Record>
Record RecordFromText(std::string_view text) {
    return ReadJsonAs<Record>(Json::Parse(text, std::string{TypeName<Record>()}), RecordJson{});
}

/// Where LoadRecord keeps the text of `key` that it could not read. A later unreadable text replaces it.
inline std::string SetAsideKey(std::string_view key) { return std::string{key} + ".unreadable"; }

template <class Record>
void StoreRecord(std::string_view key, const Record& record) {
    Preferences().SetString(key, RecordToText(record));
}

/// None when the key is missing or empty. So is a text that is not such a record: that is logged, and moved to
/// "KEY.unreadable" so that the caller's next save does not destroy it.
template <class Record>
std::optional<Record> LoadRecord(std::string_view key) {
    const std::string text = Preferences().GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        return RecordFromText<Record>(text);
    } catch (const JsonError& error) {
        Log::Error("The saved \"{}\" cannot be read: {}", key, error.what());
        Preferences().SetString(SetAsideKey(key), text);
        Preferences().SetString(key, "");
        return std::nullopt;
    }
}

}  // namespace romp
