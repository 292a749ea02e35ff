/*
 * Turns command-line options into a match description, plays it on the shipped assets and prints
 * the report as JSON.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "platform/base/asset_source.h"
#include "platform/base/json_write.h"
#include "platform/base/log.h"
#include "tools/match/headless_match.h"

int main(int argc, char** argv) {
    using namespace romp;

    HeadlessMatch match;
    CLI::App app{"Plays one match of Romp with no window, and prints how it went as one line of JSON."};
    app.add_option("--level", match.Level, "The level's scene")
        ->required()
        ->check(CLI::IsMember(AssetDatabase::LevelNames(ShippedAssets())));
    app.add_option("--seed", match.Seed)->capture_default_str();
    app.add_option("--ticks", match.Ticks, "60 to the second")
        ->capture_default_str()
        ->check(CLI::Range(0, 100'000'000));
    // The upper bound matters because a recorded tick has just MaxPlayers slots.
    app.add_option("--players", match.Players, "Players who act at random")->check(CLI::Range(0, MaxPlayers));
    app.add_flag("--hostile", match.Hostile, "The players also send extreme values and garbage; mutes the log");
    app.add_option("--rollback", match.Rollback, "Rewind this far at every tick, and fail if the replay differs")
        ->check(CLI::Range(0, 600));
    // Returns from main with the parser's exit code on a bad option or a request for help.
    CLI11_PARSE(app, argc, argv);

    if (match.Hostile) Log::Mute();
    try {
        fmt::print("{}\n", WriteJson(match.Play(ShippedAssets())).Dump());
    } catch (const std::exception& error) {
        // A failed load or a differing replay ends here. The message goes to stderr, which leaves
        // stdout to the JSON, and the exit code tells a script of the failure.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
