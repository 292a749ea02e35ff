#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>

#include "platform/engine/scene/scene_manager.h"
#include "tools/picture/skin_icons.h"
#include "tools/picture/studio.h"

namespace romp {
namespace {

struct SceneOptions {
    std::filesystem::path File;
    std::string Out;
    glm::ivec2 Size{1280, 720};
    double Seconds = 0;
    int TimedFrames = 0;
};

double MeasureFrameRate(Studio& studio, int frames) {
    double total = 0;
    double last = Studio::FrameSeconds;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        studio.DrawFrame(last);
        last = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += last;
    }
    return frames / total;
}

void PhotographScene(const SceneOptions& options) {
    MemoryAssetSource assets{&ShippedAssets()};
    const std::filesystem::path file = std::filesystem::absolute(options.File);
    assets.Add("scenes/" + file.filename().string(),
               FolderAssetSource{file.parent_path()}.Read(file.filename().string()));

    Studio studio{assets, options.Size};
    Engine::Current().Start(file.stem());
    studio.RunFor(options.Seconds);
    studio.DrawFrame();
    SavePng(studio.Photograph(), options.Out);
    fmt::print("{} draw calls, {} triangles\n", studio.Painter().DrawCalls(), studio.Painter().Triangles());
    if (options.TimedFrames == 0) return;

    // The first round lets the quality settle.
    MeasureFrameRate(studio, options.TimedFrames);
    fmt::print("{:.1f} frames a second\n", MeasureFrameRate(studio, options.TimedFrames));
}

}  // namespace
}  // namespace romp

int main(int argc, char** argv) {
    CLI::App app{"Takes pictures with the game's renderer, with no window."};
    app.require_subcommand(1);

    romp::SceneOptions options;
    CLI::App* scene = app.add_subcommand("scene", "Photograph a scene of engine components");
    scene->add_option("file", options.File, "The scene, NAME.json")->required();
    scene->add_option("out", options.Out, "The PNG file to write")->required();
    scene->add_option("--width", options.Size.x)->check(CLI::Range(1, 4096));
    scene->add_option("--height", options.Size.y)->check(CLI::Range(1, 4096));
    scene->add_option("--after", options.Seconds, "Seconds to let it run first")->check(CLI::Range(0.0, 600.0));
    scene->add_option("--time", options.TimedFrames, "Also time this many frames")->check(CLI::Range(0, 10000));
    scene->callback([&] { romp::PhotographScene(options); });

    std::string folder;
    CLI::App* skins = app.add_subcommand("skins", "Bake the icon of every skin");
    skins->add_option("folder", folder, "Where to write them: assets/icons/skins")->required();
    skins->callback([&] { romp::BakeSkinIcons(folder); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
