#pragma once

#include "platform/engine/scene/component.h"

namespace romp {

/// Swaps a room for a scores panel while a run has its level loaded. Either may be absent.
class RoomController final : public Component {
public:
    ROMP_FIELDS(room, scoresPanel)

private:
    void Start() override;
    void ShowMatch(bool inMatch) const;

    Ref<SceneObject> room;
    Ref<SceneObject> scoresPanel;
};

}  // namespace romp
