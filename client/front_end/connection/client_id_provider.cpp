#include "client/front_end/connection/client_id_provider.h"

namespace romp {

std::string ClientIdProvider::CreateClientId(Type type, const MatchmakingClient& client) {
    switch (type) {
        case Type::NewGuid: return NewGuid();
        case Type::Nickname: return client.LocalPlayer().NickName;
        case Type::UserId: return client.UserId();
        case Type::NicknamePlusGuid: return client.LocalPlayer().NickName + "_" + NewGuid();
    }
    return {};
}

}  // namespace romp
