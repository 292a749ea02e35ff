/*
 * Loads and saves groups of settings through tables that pair a preference key with a member of
 * the group. Loading starts from a default group and passes each default as the fallback, so the
 * initial values in the header apply until something is stored. Saving writes the whole group and
 * then the preferences.
 */
#include "meta/services/settings_system.h"

#include <array>

#include "platform/engine/storage/preference_store.h"

namespace romp {
namespace {

// All rows of a table share one Value, so a group that mixed floats and bools would need two
// tables.
template <class Group, class Value>
struct Setting {
    std::string_view Key;
    Value Group::*Field;
};

// The keys are what is stored on the device: after renaming one, the saved value is no longer
// found and the default returns.
constexpr auto AudioKeys = std::to_array<Setting<AudioSettings, float>>({
    {"Settings_MasterVolume", &AudioSettings::MasterVolume},
    {"Settings_MusicVolume", &AudioSettings::MusicVolume},
    {"Settings_SFXVolume", &AudioSettings::SFXVolume},
});
constexpr auto ControlKeys = std::to_array<Setting<ControlSettings, float>>({
    {"Settings_Sensitivity", &ControlSettings::Sensitivity},
});
constexpr auto StatsKeys = std::to_array<Setting<StatsSettings, bool>>({
    {"Settings_Stats_ShowFPS", &StatsSettings::ShowFPS},
    {"Settings_Stats_ShowRAM", &StatsSettings::ShowRAM},
    {"Settings_Stats_ShowAudio", &StatsSettings::ShowAudio},
    {"Settings_Stats_ShowAdvanced", &StatsSettings::ShowAdvanced},
});

float Read(std::string_view key, float fallback) { return Preferences().GetFloat(key, fallback); }
// A bool is stored as an integer, 1 for true, and anything but 0 reads as true.
bool Read(std::string_view key, bool fallback) { return Preferences().GetInt(key, fallback) != 0; }
void Write(std::string_view key, float value) { Preferences().SetFloat(key, value); }
void Write(std::string_view key, bool value) { Preferences().SetInt(key, value); }

template <class Group, class Value, std::size_t Count>
Group Load(const std::array<Setting<Group, Value>, Count>& settings) {
    Group group;
    for (const auto& [key, field] : settings) group.*field = Read(key, group.*field);
    return group;
}

template <class Settings, class Group>
void Save(const Settings& settings, const Group& group) {
    for (const auto& [key, field] : settings) Write(key, group.*field);
    // Once after the loop, so that the group is saved together and not key by key.
    Preferences().Save();
}

}  // namespace

// Nothing is cached: each call reads the preferences again and returns a fresh copy, and changes
// to it last only once it is saved.
AudioSettings SettingsSystem::GetAudioSettings() { return Load(AudioKeys); }
void SettingsSystem::SaveAudioSettings(AudioSettings settings) { Save(AudioKeys, settings); }

ControlSettings SettingsSystem::GetControlSettings() { return Load(ControlKeys); }
void SettingsSystem::SaveControlSettings(ControlSettings settings) { Save(ControlKeys, settings); }

StatsSettings SettingsSystem::GetStatsSettings() { return Load(StatsKeys); }
void SettingsSystem::SaveStatsSettings(StatsSettings settings) { Save(StatsKeys, settings); }

}  // namespace romp
