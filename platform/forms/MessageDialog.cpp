/*
 * Builds and shows the model's message dialogs. LayoutMessageForm sizes a dialog-style form from
 * the average character of its font and places an optional system icon, a word-wrapped label and a
 * centred row of buttons on it. ShowMessageDialog builds a form in the system message font, lays
 * it out with the toolkit's captions, sets its title and help context, and moves it to the active
 * window's monitor before showing it modally. The name, result and caption tables are indexed by
 * the MessageButton value, so their entries must follow that enum's order.
 */
#include "platform/forms/MessageDialog.h"

#include "platform/DialogNotes.h"
#include "platform/Screen.h"
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Placement.h"
#include "platform/forms/SystemIcons.h"
#include "platform/forms/TextLayout.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform::forms {

namespace {

constexpr const char* ButtonNames[MessageButtonCount] = {"Yes",    "No",  "OK",      "Cancel",   "Abort", "Retry",
                                                         "Ignore", "All", "NoToAll", "YesToAll", "Help"};
// Help's result is mrNone, so clicking Help leaves the dialog showing.
constexpr int ButtonResults[MessageButtonCount] = {mrYes,    mrNo,  mrOk,      mrCancel,   mrAbort, mrRetry,
                                                   mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrNone};

// The toolkit's own captions.
constexpr MessageCaptions ToolkitCaptions = {"&Yes",    "&No",  "OK",         "Cancel",      "&Abort", "&Retry",
                                             "&Ignore", "&All", "N&o to All", "Yes to &All", "&Help"};

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
    // Examples: MulDiv(8, 7, 4) = 14, and MulDiv(10, 7, 4) = 17.5, which rounds to 18.
    return int(std::lround(double(a) * b / c));
}

// The order of preference is OK, then Yes, then Retry. When none of the three is present, no added
// button matches, so no button is the default.
MessageButton DefaultButton(MessageButtons buttons) {
    if (buttons.Has(MessageButton::OK))
        return MessageButton::OK;
    return buttons.Has(MessageButton::Yes) ? MessageButton::Yes : MessageButton::Retry;
}

// The order of preference for the cancel button is Cancel, then No, then OK.
MessageButton CancelButton(MessageButtons buttons) {
    if (buttons.Has(MessageButton::Cancel))
        return MessageButton::Cancel;
    return buttons.Has(MessageButton::No) ? MessageButton::No : MessageButton::OK;
}

// Custom gets nullptr, so ShowMessageDialog falls back to the application title.
const char* KindTitle(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return "Warning";
    case MessageKind::Error:
        return "Error";
    case MessageKind::Information:
        return "Information";
    case MessageKind::Confirmation:
        return "Confirm";
    case MessageKind::Custom:
        break;
    }
    return nullptr;
}

} // namespace

int MessageButtons::Count() const {
    // The mask drops any bits above the last button before counting.
    return std::popcount(unsigned(bits_ & ((1u << MessageButtonCount) - 1)));
}

const char* MessageButtonName(MessageButton button) {
    return ButtonNames[int(button)];
}

int MessageButtonResult(MessageButton button) {
    return ButtonResults[int(button)];
}

// Custom answers 0, which means the dialog has no icon.
int MessageIconId(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return 32515;
    case MessageKind::Error:
        return 32513;
    case MessageKind::Information:
        return 32516;
    case MessageKind::Confirmation:
        return 32514;
    case MessageKind::Custom:
        break;
    }
    return 0;
}

void LayoutMessageForm(Form& form, const std::string& message, MessageKind kind, MessageButtons buttons,
                       const MessageCaptions& captions) {
    form.SetMessageForm(true);
    form.SetBorderStyle(BorderStyle::Dialog);
    const Font& font = form.GetFont();

    const platform::TextSize letters =
        platform::TextExtent(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The width of the 52 letters is truncated to an average: 312 pixels give w = 6.
    const int w = letters.Width / 52, h = letters.Height;
    const int horzMargin = MulDiv(8, w, 4), vertMargin = MulDiv(8, h, 8);
    const int horzSpacing = MulDiv(10, w, 4), vertSpacing = MulDiv(10, h, 8);
    // Horizontal measures are in quarters of w and vertical ones in eighths of h. With w = 6 and h
    // = 13, buttons are MulDiv(50, 6, 4) = 75 wide and MulDiv(14, 13, 8) = 23 high.
    const int buttonWidth = MulDiv(50, w, 4), buttonHeight = MulDiv(14, h, 8), buttonSpacing = MulDiv(4, w, 4);

    // The text is measured without accelerator marks and wrapped at half the screen width.
    const platform::TextSize text = MeasureText(font, StripAccelerators(message), platform::ScreenWidth() / 2);
    const int iconId = MessageIconId(kind);
    int iconTextWidth = text.Width, iconTextHeight = text.Height;
    if (iconId != 0) {
        iconTextWidth += horzSpacing + IconSize;
        iconTextHeight = std::max(iconTextHeight, IconSize);
    }
    const int count = buttons.Count();
    // Example: 3 buttons 75 wide with spacing 6 make a row 237 wide.
    const int groupWidth = count == 0 ? 0 : count * buttonWidth + (count - 1) * buttonSpacing;

    form.SetClientSize(std::max(iconTextWidth, groupWidth) + 2 * horzMargin,
                       iconTextHeight + buttonHeight + vertSpacing + 2 * vertMargin);
    // This centres the form on the primary screen; ShowMessageDialog later moves it to the active
    // monitor.
    form.SetBounds(platform::ScreenWidth() / 2 - form.Width() / 2, platform::ScreenHeight() / 2 - form.Height() / 2,
                   form.Width(), form.Height());
    // The caption is provisional; ShowMessageDialog replaces it.
    form.SetCaption(Application().Title);

    if (iconId != 0) {
        auto& image = form.Add<Image>("Image");
        image.SetBounds(horzMargin, vertMargin, IconSize, IconSize);
        image.SetPicture(SystemIconBitmap(iconId, form.Background().Resolve()));
    }
    auto& label = form.Add<Label>("Message");
    label.SetWordWrap(true);
    label.SetCaption(message);
    // The offset iconTextWidth - text.Width is horzSpacing + IconSize when there is an icon and 0
    // otherwise, which puts the label to the right of the icon.
    label.SetBounds(iconTextWidth - text.Width + horzMargin, vertMargin, text.Width, text.Height);

    const MessageButton defaultButton = DefaultButton(buttons), cancelButton = CancelButton(buttons);
    // This start centres the button row within the client width.
    int x = (form.ClientWidth() - groupWidth) / 2;
    const int top = iconTextHeight + vertMargin + vertSpacing;
    // Buttons appear from left to right in MessageButton order.
    for (int i = 0; i < MessageButtonCount; ++i) {
        const auto which = MessageButton(i);
        if (!buttons.Has(which))
            continue;
        auto& button = form.Add<Button>(MessageButtonName(which));
        button.SetCaption(captions[i]);
        button.SetModalResult(MessageButtonResult(which));
        button.SetDefault(which == defaultButton);
        button.SetCancel(which == cancelButton);
        button.SetBounds(x, top, buttonWidth, buttonHeight);
        if (which == MessageButton::Help)
            button.OnClick = [&form] { ShowHelpContext(form.HelpContext(), form.HelpFile()); };
        x += buttonWidth + buttonSpacing;
    }
}

int ShowMessageDialog(const std::string& message, MessageKind kind, MessageButtons buttons, int helpContext,
                      const std::string& caption) {
    Form form("MessageDlg");
    form.SetFont(FromFace(platform::MessageFont()));
    LayoutMessageForm(form, message, kind, buttons, ToolkitCaptions);
    const char* title = KindTitle(kind);
    // Precedence of the title: the explicit caption, then the kind's title, then the application
    // title.
    form.SetCaption(!caption.empty() ? caption : title ? title : Application().Title);
    form.SetHelpContext(helpContext);
    // Message dialogs appear where the user is working, not on the primary monitor.
    CenterOnActiveMonitor(form);
    NoteDialog(DialogNoteKind::MessageBox, form.Caption() + ": " + message);
    return form.ShowModal();
}

} // namespace platform::forms
