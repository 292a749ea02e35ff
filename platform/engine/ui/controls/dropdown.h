#pragma once

#include <span>

#include "platform/engine/scene/object_template.h"
#include "platform/engine/ui/controls/toggle.h"
#include "platform/engine/ui/graphics/label.h"

namespace romp {

/// A button that opens a list to choose one option from. OnClick is raised when the list has been filled.
class Dropdown final : public Button {
public:
    std::vector<std::string> Options;  ///< Markup.
    /// The chosen option's index. Assigning it tells nobody; SetValue does.
    int Value = 0;
    SceneEvent<int> OnValueChanged;
    Ref<Label> Caption;
    /// Active while the list is open.
    Ref<SceneObject> Popup;
    /// Gets an ItemTemplate, which has a Toggle and a Label, for each option.
    Ref<SceneObject> ItemParent;
    Asset<ObjectTemplate> ItemTemplate;

    ROMP_DERIVED_FIELDS(Button, Options, Value, OnValueChanged, Caption, Popup, ItemParent, ItemTemplate)

    /// Keeps it among the options.
    void SetValue(int index);
    void Close();

    /// One for each option while the list is open.
    std::span<const Ref<Toggle>> OptionToggles() const { return toggles; }

    void Prepare() override;

private:
    void Act() override;
    void Update() override;
    void OnDisable() override { Close(); }

    std::vector<Ref<Toggle>> toggles;
    std::vector<Subscription> choices;
};

}  // namespace romp
