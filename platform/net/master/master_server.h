#pragma once

#include <map>
#include <stdexcept>

#include "platform/base/observer_list.h"
#include "platform/net/master/master_messages.h"
#include "platform/net/transport/gateway.h"

namespace romp {

/// A request as a module's handler gets it. The server has one thread, on which all handlers run and reply.
class IncomingRequest {
public:
    IncomingRequest(Gateway& door, PeerId sender, const MasterRequest& received, const std::string* loggedInUser)
        : Message{received}, UserId{loggedInUser}, gateway{door}, peer{sender} {}

    void Respond(ResponseStatus status) const { gateway.Send(peer, MasterResponse{Message.Id, status}); }

    template <class Body>
    void Respond(ResponseStatus status, const Body& body) const {
        gateway.Send(peer,
                     MasterResponse{Message.Id, status, Encode(body, MaxMessageBytes(Delivery::Reliable)).value()});
    }

    const MasterRequest& Message;
    const std::string* UserId;  ///< Null unless the sender has logged in.

private:
    Gateway& gateway;
    PeerId peer;
};

/// A feature of the master server. Its constructor takes the server, from which it gets the modules that it depends
/// on, and registers its handlers.
class ServerModule {
public:
    virtual ~ServerModule() = default;
};

/// Logs guests in and hands each request to the module that registered its operation.
class MasterServer final : public NetService {
public:
    using Handler = std::function<void(const IncomingRequest&)>;

    explicit MasterServer(Gateway& door);

    /// A module comes after those that it depends on.
    template <class T, class... Arguments>
    T& AddModule(Arguments&&... arguments) {
        auto module = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        return static_cast<T&>(*modules.emplace_back(std::move(module)));
    }

    /// Throws std::logic_error when the module has not been added.
    template <class T>
    T& Module() const {
        for (const auto& module : modules) {
            if (auto* found = dynamic_cast<T*>(module.get())) return *found;
        }
        throw std::logic_error(std::string{TypeName<T>()} + " must be added before the modules that depend on it");
    }

    /// Throws std::logic_error when the code is taken.
    void RegisterHandler(NameCode operation, Handler handler);
    /// Closes connections that have asked nothing for a while; a client dials again for its next request.
    void Update();
    const NetClock& Clock() const { return gateway.Clock(); }

    /// With the user id, once for each connection.
    ObserverList<const std::string&> OnLoggedIn;
    ObserverList<const std::string&> OnLoggedOut;

private:
    struct Client {
        std::string UserId;
        bool LoggedIn = false;
        NetTime LastRequestAt{};
    };

    void OnPeerAdmitted(PeerId peer, const std::string& userId) override;
    bool OnMessage(PeerId peer, ByteView message) override;
    void OnPeerLeft(PeerId peer, DisconnectCause cause) override;

    Gateway& gateway;
    std::unordered_map<PeerId, Client> clients;
    std::map<NameCode, Handler> handlers;
    std::vector<std::unique_ptr<ServerModule>> modules;
    NetTime nextSweep{};
};

}  // namespace romp
