/*
 * Edits Text in place while a subscription to presses is held; that subscription is itself the
 * editing state. A click starts it and turns on text entry, Update then applies each frame's
 * characters and keys, and EndEditing undoes both. Prepare shows the text and blinks the caret.
 */
#include "platform/engine/ui/controls/text_input.h"

#include <cmath>

#include "platform/base/utf8.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/ui/canvas_system.h"

namespace romp {
namespace {

constexpr double BlinkPeriod = 1;

// One element for each character, so the caret can step over characters that take several bytes.
std::u32string Decoded(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += PopCodePoint(text);
    return characters;
}

std::string Encoded(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendUtf8(text, character);
    return text;
}

}  // namespace

void TextInput::Prepare() {
    if (Display) Display->SetText(PlainText(Text));
    if (Caret)
        Caret->Object().SetActive(IsEditing() &&
                                  std::fmod(FrameTime().Now - lastKeyTime, BlinkPeriod) < BlinkPeriod / 2);
}

void TextInput::OnPointerClick() {
    if (!Interactable) return;
    // A count of bytes is never less than that of characters, so Edit's clamp brings it to the end
    // of the line.
    caret = Text.size();
    lastKeyTime = FrameTime().Now;
    UserInput().SetEnteringText(true);
    pressElsewhere = Canvases().Pointers.OnAnyPress.Subscribe([this](const PointerEvent& press) {
        if (!press.Hit || !press.Hit->IsWithin(Object())) EndEditing();
    });
}

void TextInput::Update() {
    if (!IsEditing()) return;
    Edit();
    if (UserInput().WasPressed(Key::Enter) || UserInput().WasPressed(Key::Escape)) EndEditing();
}

void TextInput::Edit() {
    const InputState& input = UserInput();
    std::u32string line = Decoded(Text);
    const std::size_t caretBefore = caret = std::min(caret, line.size());
    for (const char32_t character : Decoded(input.EnteredText())) {
        if (character >= U' ' && std::ssize(line) < CharacterLimit) line.insert(caret++, 1, character);
    }
    if (input.WasTyped(Key::Backspace) && caret > 0) line.erase(--caret, 1);
    if (input.WasTyped(Key::Delete)) line.erase(caret, 1);
    if (input.WasTyped(Key::Left) && caret > 0) --caret;
    if (input.WasTyped(Key::Right) && caret < line.size()) ++caret;
    if (input.WasTyped(Key::Home)) caret = 0;
    if (input.WasTyped(Key::End)) caret = line.size();
    if (caret != caretBefore) lastKeyTime = FrameTime().Now;

    Text = Encoded(line);
    // The width of the text before the caret, in ems, times the font size gives the caret's
    // distance from the left.
    const auto beforeCaret = ParseRichText(PlainText(Encoded(line.substr(0, caret))));
    Caret->Offset.x = LayOutText(SharedGlyphs(), beforeCaret).Size.x * Display->FittedSize();
}

void TextInput::EndEditing() {
    // Disabling calls this too, when another field may be the one taking text.
    if (IsEditing()) UserInput().SetEnteringText(false);
    pressElsewhere.Reset();
}

}  // namespace romp
