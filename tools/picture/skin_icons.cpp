/*
 * Renders each skin mesh to a square PNG with a transparent background. The JSON settings give the
 * icon size, the material and a pose per slot; for each skin the loop builds a mesh, turns the
 * model, fits the camera to it, draws at twice the size and averages the samples down. One studio,
 * model and camera serve all the skins, so each pass must set mesh, rotation and camera anew
 * before drawing.
 */
#include "tools/picture/skin_icons.h"

#include <filesystem>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/render/camera/camera.h"
#include "platform/engine/render/model.h"
#include "platform/engine/scene/scene_manager.h"
#include "tools/picture/studio.h"

namespace romp {
namespace {

/// How the skins of one slot are shown.
struct IconPose {
    Asset<Mesh> WornBy;
    Vector3 From{10, 160, 0};  ///< The direction of looking, as Euler angles.
    bool OneOfPair = false;

    ROMP_FIELDS(WornBy, From, OneOfPair)
};

struct IconSettings {
    int Size = 0;
    Asset<romp::Material> Material;
    std::map<std::string, IconPose> Slots;

    ROMP_FIELDS(Size, Material, Slots)
};

constexpr int Oversampling = 2;
constexpr float CameraDistance = 8;
constexpr float Margin = 1.06f;

void DropLeftHalf(Mesh& mesh) {
    for (Geometry& level : mesh.Levels) {
        // Only indices go; the vertices stay in the mesh unreferenced, which is why Frame measures
        // by index.
        std::erase_if(level.Indices, [&](std::uint32_t index) { return level.Vertices[index].Position.x < 0; });
    }
}

void Frame(Camera& camera, Quaternion turn, const Geometry& subject) {
    Bounds seen;
    for (const std::uint32_t index : subject.Indices) seen.Include(turn * subject.Vertices[index].Position);
    camera.GetTransform().SetPosition(seen.Center() - WorldForward * CameraDistance);
    const float radius = std::max(seen.HalfSize().x, seen.HalfSize().y) * Margin;
    // Half the view angle has the tangent radius / distance: a radius of 1.06 at distance 8 gives
    // about 15 degrees in all.
    camera.FieldOfView = 2 * glm::degrees(std::atan(radius / CameraDistance));
}

/// Averages the samples of each pixel, and divides the alpha out again as a PNG file wants.
Bitmap Develop(const Bitmap& photograph) {
    Bitmap icon{photograph.Width / Oversampling, photograph.Height / Oversampling};
    for (int y = 0; y < icon.Height; ++y) {
        for (int x = 0; x < icon.Width; ++x) {
            glm::ivec4 sum{0};
            for (int sample = 0; sample < Oversampling * Oversampling; ++sample) {
                const std::uint8_t* pixel =
                    photograph.At(x * Oversampling + sample % Oversampling, y * Oversampling + sample / Oversampling);
                sum += glm::ivec4{pixel[0], pixel[1], pixel[2], pixel[3]};
            }
            // Colour is weighted by alpha: one opaque white sample and three clear ones sum to 255
            // in each channel, giving colour 255 * 255 / 255 = 255 and alpha 255 / 4 = 63. The max
            // avoids dividing by zero where all samples are clear.
            for (int part = 0; part < 3; ++part)
                icon.At(x, y)[part] = std::min(255 * sum[part] / std::max(sum.a, 1), 255);
            icon.At(x, y)[3] = sum.a / (Oversampling * Oversampling);
        }
    }
    return icon;
}

}  // namespace

void BakeSkinIcons(const std::string& folder) {
    const Json file = ShippedAssets().ReadJson("settings/skin_icons.json");
    const int size = static_cast<int>(file.At("Size").AsInteger(16, 1024));
    Studio studio{ShippedAssets(), glm::ivec2{size * Oversampling}};
    const auto settings = ReadJsonAs<IconSettings>(file);

    Model& model = Scenes().CreateObject("Skin").Add<Model>();
    model.Material = settings.Material;
    Camera& camera = Scenes().CreateObject("Camera").Add<Camera>();
    camera.Background = Color{0, 0, 0, 0};

    for (const std::filesystem::path path : ShippedAssets().List("models/skins")) {
        const std::string name = path.stem();
        // The slot is the name up to its first underscore, so hat_red looks up hat; a name with
        // none is used whole.
        const auto pose = settings.Slots.find(name.substr(0, name.find('_')));
        if (pose == settings.Slots.end()) file.At("Slots").Fail("has no pose for " + name);

        const auto subject = std::make_shared<Mesh>(Mesh::LoadAsset("skins/" + name));
        // Halving comes before Append, so the wearer's mesh stays whole.
        if (pose->second.OneOfPair) DropLeftHalf(*subject);
        if (pose->second.WornBy) subject->Append(*pose->second.WornBy);
        model.Mesh = Asset<Mesh>{subject};
        // The model turns rather than the camera, so that every skin is lit from the front.
        const Quaternion turn = glm::inverse(FromEuler(pose->second.From));
        model.GetTransform().SetRotation(turn);
        Frame(camera, turn, subject->Levels.front());
        studio.DrawFrame();
        SavePng(Develop(studio.Photograph()), (std::filesystem::path{folder} / name).concat(".png").string());
    }
}

}  // namespace romp
