#include "client/front_end/screens/ui_dialog.h"

#include "meta/services/sound/audio_system.h"

namespace romp {
namespace {

void Localize(Label& label, const LocalizedString& term, const TextParameters& parameters) {
    if (!term.IsEmpty()) label.SetTerm(term);
    for (const auto& [name, value] : parameters) label.SetParameter(name, value);
}

}  // namespace

void UIDialog::Show(std::string_view headline, std::string_view text, std::function<void()> onHide) {
    UIDialog* dialog = Instance().Get();
    if (!dialog) return LogUnshown(headline, text, onHide);
    if (IsScreenVisible()) return;

    AudioSystem::Play(SoundType::Notification);
    // Some of these texts quote what a server sent.
    dialog->Headline->SetText(PlainText(headline));
    dialog->Text->SetText(PlainText(text, LineBreaks::Keep));
    dialog->Open(std::move(onHide));
}

void UIDialog::OnHideScreen(bool /*first*/) {
    // Taken out before it runs, since it may open the dialog again with an action of its own.
    if (const auto action = std::exchange(onHide, {})) action();
}

void UIDialog::Present(const LocalizedDialogData& data, std::function<void()> action) {
    Localize(*Headline, data.Header, data.HeaderParameters);
    Localize(*Text, data.Text, data.TextParameters);
    Open(std::move(action));
}

void UIDialog::Open(std::function<void()> action) {
    ShowScreen();
    onHide = std::move(action);
}

}  // namespace romp
