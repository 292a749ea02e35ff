#pragma once

#include "platform/engine/ui/graphics/label.h"

namespace romp {

/// A label with its dressing, to be shown and hidden as one.
class TextView final : public Component {
public:
    void SetText(std::string newText) { text->SetText(std::move(newText)); }

    ROMP_FIELDS(text)

private:
    Ref<Label> text;
};

}  // namespace romp
