#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace romp {

class PreferenceFile;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The player's saved state: numbers and texts by key. Reading is from memory and never fails; a key
/// that is missing or holds another type gives the fallback.
///
/// All that one frame wrote reaches the disk as one transaction at that frame's end, so after a kill a
/// purchase is whole or absent. What cannot be written is logged, kept, and tried again with the next save.
class PreferenceStore {
public:
    /// An empty `path` keeps everything in memory, as does a file that cannot be opened. A damaged file
    /// is set aside, and the store starts empty.
    explicit PreferenceStore(const std::string& path = {});
    ~PreferenceStore();

    bool Has(std::string_view key) const { return values.contains(key); }

    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const {
        return Get(key, std::string{fallback});
    }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string{value}); }
    void Delete(std::string_view key);

    /// Writes to disk: at once, or inside a frame when that ends.
    void Save();

    /// Called by the engine. A frame that is never ended is never written.
    void BeginFrame() { inFrame = true; }
    void EndFrame();

private:
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, PreferenceValue value);
    void MarkUnsaved(std::string_view key);

    std::unique_ptr<PreferenceFile> file;
    PreferenceMap values;
    std::set<std::string> unsaved;
    bool inFrame = false;
    bool saveDue = false;
    bool failing = false;
};

/// The current engine's store.
PreferenceStore& Preferences();

}  // namespace romp
