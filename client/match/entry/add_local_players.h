#pragma once

#include <string>

#include "platform/engine/scene/component.h"

namespace romp {

/// Tells the match who plays here, when its game starts.
class AddLocalPlayers final : public Component {
public:
    std::string Prototype;  ///< The name of the characters' EntityTemplate.

    ROMP_FIELDS(Prototype)

    /// Offline the records have no name and no skin.
    void SendLocalPlayers() const;

private:
    void OnEnable() override;
    void OnGameStarted() const;
};

}  // namespace romp
