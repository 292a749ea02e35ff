#pragma once

#include <memory>

#include "platform/engine/scene/component.h"
#include "platform/net/relay/matchmaking_client.h"

namespace romp {

/// Where the app starts and every match ends. It stays open beside the level of an online match.
inline constexpr const char* MenuScene = "Menu";

/// Services the relay client for as long as the menu scene is open, and keeps the screen awake.
class UIMain final : public Component {
public:
    /// The client of the newest connection, which may have ended; none before the first.
    static inline PerEngine<std::shared_ptr<MatchmakingClient>> Client;

    /// Null unless there is a client and it is connected.
    static MatchmakingClient* ConnectedClient();

    /// Ends the connection, or the attempt at one, by the client's own logic. Without a client it does nothing.
    static void Disconnect();

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace romp
