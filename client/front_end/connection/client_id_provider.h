#pragma once

#include "platform/base/enums.h"
#include "platform/net/relay/matchmaking_client.h"

namespace romp {

/// Forms the id under which a client takes its seat in a match.
struct ClientIdProvider {
    enum class Type { NewGuid, Nickname, UserId, NicknamePlusGuid };

    static std::string CreateClientId(Type type, const MatchmakingClient& client);
};
ROMP_ENUM(ClientIdProvider::Type, NewGuid, Nickname, UserId, NicknamePlusGuid)

}  // namespace romp
