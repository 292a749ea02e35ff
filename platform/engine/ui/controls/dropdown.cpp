/*
 * Fills a popup with one toggle per option on a click, and empties it again on a choice, Escape,
 * PadEast or disabling. The toggles exist only while the list is open, so Update takes an empty
 * vector to mean that there is nothing to close.
 */
#include "platform/engine/ui/controls/dropdown.h"

#include <algorithm>

#include "platform/engine/input/input_state.h"

namespace romp {

void Dropdown::SetValue(int index) {
    // With no options the upper bound is -1, and the outer max still gives 0.
    index = std::max(0, std::min(index, static_cast<int>(Options.size()) - 1));
    if (std::exchange(Value, index) != index) OnValueChanged.Raise(index);
}

void Dropdown::Close() {
    toggles.clear();
    choices.clear();
    ItemParent->DestroyChildren();
    Popup->SetActive(false);
}

void Dropdown::Prepare() {
    if (Caption) Caption->SetText(Value >= 0 && Value < std::ssize(Options) ? Options[Value] : "");
}

void Dropdown::Update() {
    Button::Update();
    if (!toggles.empty() && (UserInput().WasPressed(Key::Escape) || UserInput().WasPressed(Key::PadEast))) Close();
}

void Dropdown::Act() {
    // Empties the list first, or a second click would add the options again.
    Close();
    for (int index = 0; index < std::ssize(Options); ++index) {
        SceneObject& item = ItemTemplate->Instantiate(ItemParent.Get());
        item.Name = "Option" + std::to_string(index);
        const Ref<Label> label = item.FindBelow<Label>();
        label->SetText(Options[index]);
        Toggle& toggle = *toggles.emplace_back(item.Find<Toggle>());
        toggle.IsOn = index == Value;
        choices.push_back(toggle.OnClick.Subscribe([this, index] {
            Close();
            SetValue(index);
        }));
    }
    Popup->SetActive(true);
}

}  // namespace romp
