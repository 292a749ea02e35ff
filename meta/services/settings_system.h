#pragma once

namespace romp {

/// Linear; 1 is full volume.
struct AudioSettings {
    float MasterVolume = 1;
    float MusicVolume = 1;
    float SFXVolume = 1;
};

/// How the camera answers the player.
struct ControlSettings {
    float Sensitivity = 1;  ///< A multiplier.
};

/// Which modules of the performance overlay are shown.
struct StatsSettings {
    bool ShowFPS = false;
    bool ShowRAM = false;
    bool ShowAudio = false;
    bool ShowAdvanced = false;
};

/// The player's settings, in the preferences. Values are stored and returned as they are given.
class SettingsSystem {
public:
    static AudioSettings GetAudioSettings();
    static void SaveAudioSettings(AudioSettings settings);

    static ControlSettings GetControlSettings();
    static void SaveControlSettings(ControlSettings settings);

    static StatsSettings GetStatsSettings();
    static void SaveStatsSettings(StatsSettings settings);
};

}  // namespace romp
