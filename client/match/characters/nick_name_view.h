#pragma once

#include <string_view>

#include "platform/engine/render/effects/world_label.h"
#include "platform/engine/text/rich_text.h"

namespace romp {

/// The name over a character's head. Its label faces the camera by itself.
class NickNameView final : public Component {
public:
    ROMP_FIELDS(nickNameField)

    /// The text may be a peer's, and is shown as it stands.
    void SetNickName(std::string_view text) { nickNameField->Text = PlainText(text); }
    void SetState(bool active) { nickNameField->Object().SetActive(active); }

private:
    Ref<WorldLabel> nickNameField;
};

}  // namespace romp
