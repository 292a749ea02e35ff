/*
 * Counts frames and real time in Update, and rewrites the Readout once RefreshSeconds have
 * gathered. Describe builds one line per module that shows, and the counters then restart, so each
 * text covers its own interval only.
 */
#include "platform/engine/ui/stats_overlay.h"

#include <fmt/format.h>

#include <fstream>
#include <thread>

#include "platform/engine/audio/sound_mixer.h"
#include "platform/engine/engine.h"

namespace romp {
namespace {

constexpr double RefreshSeconds = 0.5;

using Figures = std::array<std::string, 3>;

/// One of the kernel's figures for this process, such as "VmRSS:"; 0 where there is none.
long ProcessMegabytes(std::string_view field) {
    std::ifstream status{"/proc/self/status"};
    long kilobytes = 0;
    // Reads word by word until the field's name, whose next word is the number in kilobytes:
    // 204800 gives 200 MB. If the file or field is missing, the result stays 0.
    for (std::string word; status >> word;) {
        if (word == field) status >> kilobytes;
    }
    return kilobytes / 1024;
}

Figures MemoryFigures() {
    return {fmt::format("{} MB", ProcessMegabytes("VmRSS:")), fmt::format("peak {} MB", ProcessMegabytes("VmHWM:")),
            fmt::format("reserved {} MB", ProcessMegabytes("VmSize:"))};
}

Figures AudioFigures() {
    return {fmt::format("{} sounds", Mixer().VoiceCount()),
            fmt::format("effects {:.0f}%", 100 * Mixer().Gain(MixerGroup::SFX)),
            fmt::format("music {:.0f}%", 100 * Mixer().Gain(MixerGroup::Music))};
}

Figures AdvancedFigures() {
    const Display& display = AppDisplay();
    return {fmt::format("{}×{}", display.Size.x, display.Size.y),
            fmt::format("{} cores", std::thread::hardware_concurrency()),
            fmt::format("aiming at {} FPS", display.TargetFrameRate)};
}

void AddLine(std::vector<std::string>& lines, StatsModuleState state, const auto& measure) {
    // Relies on the order of the enumerators: Full gives 3 figures, Text 2, Basic 1, Background 0
    // and Off -1. With none to show, `measure` is not even called.
    const int count = ToUnderlying(StatsModuleState::Background) - ToUnderlying(state);
    if (count <= 0) return;
    const Figures figures = measure();
    lines.push_back(fmt::format("{}", fmt::join(figures.begin(), figures.begin() + count, " · ")));
}

}  // namespace

void StatsOverlay::Start() {
    Readout->Object().SetActive(false);
    OnInitialized.Raise();
}

void StatsOverlay::Update() {
    ++frames;
    elapsed += FrameTime().RealDelta;
    slowestFrame = std::max(slowestFrame, FrameTime().RealDelta);
    if (elapsed < RefreshSeconds) return;

    // Must come before the counters are reset, since Describe divides by both. Here at least one
    // frame and half a second have passed: 30 frames in 0.5 s read as 60 FPS and 16.7 ms.
    Readout->SetText(Describe());
    Readout->Object().SetActive(!Readout->Text.empty());
    frames = 0;
    elapsed = slowestFrame = 0;
}

std::string StatsOverlay::Describe() const {
    std::vector<std::string> lines;
    AddLine(lines, FrameRate, [this] {
        return Figures{fmt::format("{:.0f} FPS", frames / elapsed), fmt::format("{:.1f} ms", 1000 * elapsed / frames),
                       fmt::format("slowest {:.1f} ms", 1000 * slowestFrame)};
    });
    AddLine(lines, Memory, MemoryFigures);
    AddLine(lines, Audio, AudioFigures);
    AddLine(lines, Advanced, AdvancedFigures);
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace romp
