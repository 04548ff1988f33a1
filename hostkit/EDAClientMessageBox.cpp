/*
 * Builds and shows modal message dialogs that belong to the host window and use the host's button
 * captions. CreateClientMessageForm lays out a TEDAClientMessageForm for a message, a kind and a
 * set of buttons. ShowClientMessage adds the caption, help and position, records the dialog with
 * NoteDialog, and returns ShowModal's result. ClientMessageBox doubles each '&' so the text is
 * shown as written, and the two Show helpers wrap it with a fixed caption and a single OK button.
 */
#include "hostkit/EDAClientMessageBox.h"

#include "hostkit/ClientProcs.h"
#include "platform/DialogNotes.h"
#include "platform/TextMetrics.h"
#include "platform/forms/Placement.h"
#include "platform/forms/TextLayout.h"

namespace hostkit {

const platform::forms::MessageCaptions ClientMessageCaptions = {
    "&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "All", "NoToAll", "YesToAll", "&Help"};

TEDAClientMessageForm::TEDAClientMessageForm() : Form("EDAClientMessageForm", "TEDAClientMessageForm") {
    SetFont(platform::forms::FromFace(platform::MessageFont()));
}

void TEDAClientMessageForm::CreateParams(platform::forms::WindowParams& params) const {
    Form::CreateParams(params);
    // The host's window is made the form's parent.
    params.WndParent = GetHostWindowHandle();
}

std::unique_ptr<TEDAClientMessageForm> CreateClientMessageForm(const std::string& message, MessageKind kind,
                                                               MessageButtons buttons) {
    auto form = std::make_unique<TEDAClientMessageForm>();
    platform::forms::LayoutMessageForm(*form, message, kind, buttons, ClientMessageCaptions);
    return form;
}

int ShowClientMessage(const std::string& message, const std::string& caption, MessageKind kind,
                      const std::string& helpFile, int top, int left, int helpContext, MessageButtons buttons) {
    const auto form = CreateClientMessageForm(message, kind, buttons);
    form->SetHelpContext(helpContext);
    form->SetHelpFile(helpFile);
    // A negative left or top leaves that coordinate as the layout placed it. The form is centred
    // on the active monitor only when both are negative.
    if (left >= 0)
        form->SetLeft(left);
    if (top >= 0)
        form->SetTop(top);
    if (left < 0 && top < 0)
        platform::forms::CenterOnActiveMonitor(*form);
    form->SetCaption(caption);
    platform::NoteDialog(platform::DialogNoteKind::MessageBox,
                         caption + ": " + platform::forms::StripAccelerators(message));
    return form->ShowModal();
}

int ClientMessageBox(const std::string& message, const std::string& caption, MessageKind kind, MessageButtons buttons) {
    std::string literal;
    // A doubled '&' is shown as a literal ampersand, so "a&b" becomes "a&&b".
    for (char c : message) {
        literal += c;
        if (c == '&')
            literal += '&';
    }
    // Passing -1 for top and left centres the form, and no help file is given.
    return ShowClientMessage(literal, caption, kind, {}, -1, -1, -1, buttons);
}

void ShowErrorMessage(const std::string& text) {
    ClientMessageBox(text, "Tessellon Error", MessageKind::Error, {MessageButton::OK});
}

void ShowInformationMessage(const std::string& text) {
    ClientMessageBox(text, "Tessellon Information", MessageKind::Information, {MessageButton::OK});
}

} // namespace hostkit
