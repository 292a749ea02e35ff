#pragma once

#include <optional>
#include <string>

#include "platform/base/log.h"
#include "platform/engine/scene/component.h"

namespace romp {

struct ChecksumError;

/// Reports what goes wrong in a match to analytics: checksum errors, and the log's errors and exceptions. It can also
/// send a record of the scene's own for each local player, in place of AddLocalPlayers.
class CustomCallbacks final : public Component {
public:
    /// A RuntimePlayer as a scene writes it.
    struct PlayerRecord {
        std::string CharacterPrototype;
        std::optional<std::string> PlayerName;
        std::optional<std::string> BodyId;

        ROMP_FIELDS(CharacterPrototype, PlayerName, BodyId)
    };

    std::optional<PlayerRecord> PlayerData;

    ROMP_FIELDS(PlayerData)

private:
    void OnEnable() override;

    void OnGameStarted() const;
    static void OnGameResynced();
    static void OnChecksumError(const ChecksumError& error);
    static void HandleLog(LogLevel level, std::string_view message);
};

}  // namespace romp
