/*
 * Offers three ways of taking pictures as subcommands: a scene file, a level with its match, and
 * the skin icons. Options are written into variables of main, and the callback of the chosen
 * subcommand reads them while the command line is being parsed. Errors from parsing and from the
 * work itself therefore come out of the same call.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "platform/engine/scene/scene_manager.h"
#include "tools/picture/level_picture.h"
#include "tools/picture/shot.h"
#include "tools/picture/skin_icons.h"

namespace romp {
namespace {

void PhotographScene(const std::filesystem::path& path, double seconds, const ShotOptions& shot) {
    // The scene is laid over the shipped assets, so it can refer to them although its own file
    // lies elsewhere.
    MemoryAssetSource assets{&ShippedAssets()};
    // A bare "Demo.json" has no parent path; making it absolute gives the folder source a real
    // folder. The scene is then added as "scenes/Demo.json" and started as "Demo".
    const std::filesystem::path file = std::filesystem::absolute(path);
    assets.Add("scenes/" + file.filename().string(),
               FolderAssetSource{file.parent_path()}.Read(file.filename().string()));

    Studio studio{assets, shot.Size};
    Engine::Current().Start(file.stem());
    studio.RunFor(seconds);
    TakeShot(studio, shot);
}

void AddShotOptions(CLI::App& command, ShotOptions& shot) {
    command.add_option("out", shot.Out, "The PNG file to write")->required();
    command.add_option("--width", shot.Size.x)->check(CLI::Range(1, 4096));
    command.add_option("--height", shot.Size.y)->check(CLI::Range(1, 4096));
    command.add_option("--time", shot.TimedFrames, "Also time this many frames")->check(CLI::Range(0, 10000));
}

}  // namespace
}  // namespace romp

int main(int argc, char** argv) {
    CLI::App app{"Takes pictures with the game's renderer, with no window."};
    app.require_subcommand(1);

    // Options and callbacks hold references to these variables, so they must live until parsing
    // ends. Two subcommands share the shot options, which works because exactly one subcommand
    // runs.
    romp::ShotOptions shot;
    std::filesystem::path file;
    double seconds = 0;
    CLI::App* scene = app.add_subcommand("scene", "Photograph a scene of engine components");
    scene->add_option("file", file, "The scene, NAME.json")->required();
    romp::AddShotOptions(*scene, shot);
    scene->add_option("--after", seconds, "Seconds to let it run first")->check(CLI::Range(0.0, 600.0));
    scene->callback([&] { romp::PhotographScene(file, seconds, shot); });

    romp::LevelShot view;
    CLI::App* level = app.add_subcommand("level", "Photograph a level with its match running");
    level->add_option("name", view.Level, "As in assets/levels, without the extension")->required();
    romp::AddShotOptions(*level, shot);
    // Stays empty when the option is not given, and that selects the player's view.
    level->add_option("--from", view.From, "The camera's place, x,y,z; without it, the player's screen")
        ->delimiter(',');
    // The parser looks up "--from" by name here, so that option must be added first.
    level->add_option("--at", view.At, "The point that it looks at, x,y,z")->delimiter(',')->needs("--from");
    level->add_option("--ticks", view.Ticks, "Ticks to let it run first")->check(CLI::Range(0, 36000));
    level->callback([&] { romp::PhotographLevel(view, shot); });

    std::string folder;
    CLI::App* skins = app.add_subcommand("skins", "Bake the icon of every skin");
    skins->add_option("folder", folder, "Where to write them: assets/icons/skins")->required();
    skins->callback([&] { romp::BakeSkinIcons(folder); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Must precede the general handler, because a parse error is a std::exception too. A
        // request for help also arrives here and exits with 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
