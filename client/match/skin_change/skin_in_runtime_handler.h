#pragma once

#include "client/match/skin_change/skin_in_runtime_update_provider.h"

namespace romp {

/// Sends each change of the stored look through the simulation, so that every peer, this one too, redraws the player.
class SkinInRuntimeHandler final : public Component {
public:
    ROMP_FIELDS(skinInRuntimeUpdateProvider)

    static void SetSkin();

private:
    void OnCreate() override { Listen(skinInRuntimeUpdateProvider->OnChanged, SetSkin); }

    static void UpdateCustomProperties(const std::string& json);
    static void SendCommand(const std::string& json);

    Ref<SkinInRuntimeUpdateProvider> skinInRuntimeUpdateProvider;
};

}  // namespace romp
