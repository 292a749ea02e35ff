/*
 * Starts a level in a studio with the game installed, lets its match run and takes the picture.
 */
#include "tools/picture/level_picture.h"

#include <glm/gtc/type_ptr.hpp>

#include "client/game_setup.h"
#include "client/match/entry/local_match.h"
#include "platform/engine/host/data_folder.h"
#include "platform/engine/render/camera/camera.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/net/transport/udp_network.h"

namespace romp {

void PhotographLevel(const LevelShot& view, const ShotOptions& shot) {
    // Declared before the studio, so it is destroyed after it.
    UdpNetwork network;
    Studio studio{ShippedAssets(), shot.Size};
    InstallGame(Engine::Current(), std::make_unique<NetworkAccess>(network, UserKey::Generate()), DataFolder());
    Engine::Current().Start(view.Level);
    // A level that already has a local match keeps it; a second one is not added.
    if (!Scenes().Find<LocalMatch>()) Scenes().CreateObject("Match").Add<LocalMatch>();

    if (view.From) {
        SceneObject& camera = Scenes().CreateObject("Photographer");
        camera.GetTransform().SetPosition(glm::make_vec3(view.From->data()));
        camera.GetTransform().LookAt(glm::make_vec3(view.At.data()));
        camera.Add<Camera>();
        studio.ShowsScreens = false;
    }
    // Dividing by 60.0 keeps the fraction: 90 ticks become 1.5 seconds.
    studio.RunFor(view.Ticks / 60.0);
    TakeShot(studio, shot);
}

}  // namespace romp
