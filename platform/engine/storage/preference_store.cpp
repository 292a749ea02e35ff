/*
 * Answers reads from a map in memory and notes which keys changed, so that Save can hand just
 * those to the file. Set and Delete write nothing themselves; EndFrame saves if a change or a Save
 * call has asked for it.
 */
#include "platform/engine/storage/preference_store.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/engine/storage/preference_file.h"

namespace romp {
namespace {

std::unique_ptr<PreferenceFile> OpenAndRead(const std::string& path, PreferenceMap& values) {
    try {
        auto file = std::make_unique<PreferenceFile>(path);
        values = file->ReadAll();
        return file;
    } catch (const DatabaseError& error) {
        if (!error.IsDamaged) throw;
        // The try block's file is already closed here. SetAside runs as an argument of the log
        // call, before a new file is opened at the path.
        Log::Error("{} is damaged ({}). It is kept as {}; starting afresh.", path, error.what(), SetAside(path));
        return std::make_unique<PreferenceFile>(path);
    }
}

}  // namespace

PreferenceStore::PreferenceStore(const std::string& path) {
    try {
        if (!path.empty()) file = OpenAndRead(path, values);
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot open {} ({}). Progress will not be saved.", path, error.what());
    }
}

PreferenceStore::~PreferenceStore() { Save(); }

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    const auto entry = values.find(key);
    // Variants compare their types as well, so replacing the int 1 with the float 1 counts as a
    // change.
    if (entry != values.end() && entry->second == value) return;
    MarkUnsaved(key);
    values.insert_or_assign(std::string{key}, std::move(value));
}

void PreferenceStore::Delete(std::string_view key) {
    if (values.erase(std::string{key}) > 0) MarkUnsaved(key);
}

void PreferenceStore::MarkUnsaved(std::string_view key) {
    unsaved.emplace(key);
    saveDue = true;
}

void PreferenceStore::EndFrame() {
    inFrame = false;
    if (saveDue) Save();
}

void PreferenceStore::Save() {
    // Inside a frame this only leaves a request for EndFrame, which clears inFrame before it calls
    // Save.
    saveDue = inFrame;
    if (inFrame || !file || unsaved.empty()) return;
    try {
        file->Write(unsaved, values);
        unsaved.clear();
        failing = false;
    } catch (const DatabaseError& error) {
        // Logs the first failure of a row; a successful write rearms it.
        if (!std::exchange(failing, true))
            Log::Error("Cannot save progress ({}). What was saved before is safe.", error.what());
    }
}

}  // namespace romp
