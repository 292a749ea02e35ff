#pragma once

#include <memory>

#include "platform/engine/scene/component.h"

namespace romp {

class MatchmakingClient;

/// Keeps an online match's connection alive while the app is in the background, and is the way out of every match.
class ConnectionManager final : public Component {
public:
    /// Online it only ends the connection, and the overlay does the rest. Offline it ends the run and loads the menu.
    static void Disconnect();

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    std::shared_ptr<MatchmakingClient> keptAlive;  ///< None offline.
};

}  // namespace romp
