/*
 * Runs the system's open or save dialog for a model file dialog. DescribeCommonDialog turns the
 * model's filters, folders and options into the common dialog's strings and flags, and
 * RunCommonFileDialog fills an OPENFILENAMEA with them and installs a hook. The hook receives a
 * context pointer through lCustData at WM_INITDIALOG and keeps it as a window property. Once the
 * dialog reports CDN_INITDONE, the hook places the dialog and plays any scripted step by sending
 * and posting messages.
 */
#include "platform/win32/forms/Win32FileDialog.h"

#include "platform/Folders.h"
#include "platform/forms/Placement.h"
#include "platform/win32/forms/Win32VisualStyles.h"

#include <commdlg.h>
#include <dlgs.h>

#include <stdexcept>
#include <vector>

namespace platform::forms::win32 {

namespace {

constexpr std::size_t FileNameCapacity = 4096; // room for the chosen name, as the dialog fills it in

struct HookContext {
    // Points to the caller's play. It stays valid because RunCommonFileDialog blocks until the
    // dialog has closed.
    const std::optional<FileDialogPlay>* Play = nullptr;
};

constexpr const char* ContextProperty = "TessellonForms.FileDialog";

// Where the model's file dialogs appear: centred across the monitor of the active window, a third of the way down.
void PlaceDialog(HWND dialog) {
    RECT r;
    GetWindowRect(dialog, &r);
    const platform::ScreenPoint at = FileDialogPlace(r.right - r.left, r.bottom - r.top);
    SetWindowPos(dialog, nullptr, at.X, at.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Play(HWND dialog, const FileDialogPlay& play) {
    if (play.Cancel) {
        // Posted rather than sent, so the press is handled after the hook has returned from the
        // notification.
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(GetDlgItem(dialog, IDCANCEL)));
        return;
    }
    // The file name box is a combo box in newer dialogs and an edit box in older ones.
    const int box = GetDlgItem(dialog, cmb13) ? cmb13 : edt1;
    // The name is set synchronously, before the posted OK press is handled, so OK sees the name.
    SendMessageA(dialog, CDM_SETCONTROLTEXT, box, LPARAM(play.FileName.c_str()));
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(dialog, IDOK)));
}

// In an explorer-style dialog the hook is a child window of the dialog, so GetParent gives the
// dialog itself.
UINT_PTR CALLBACK Hook(HWND hook, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // lCustData holds the HookContext passed by RunCommonFileDialog. Keeping it as a property
        // makes it reachable at the later notifications.
        SetPropA(hook, ContextProperty, reinterpret_cast<HANDLE>(reinterpret_cast<OPENFILENAMEA*>(lParam)->lCustData));
        return TRUE;
    }
    // The property is removed as the hook window goes, so none is left behind; the message still
    // falls through to the checks below.
    if (message == WM_DESTROY)
        RemovePropA(hook, ContextProperty);
    if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != UINT(CDN_INITDONE))
        return FALSE;
    const HWND dialog = GetParent(hook);
    PlaceDialog(dialog);
    const auto* context = static_cast<const HookContext*>(GetPropA(hook, ContextProperty));
    // Nothing is played when no context is found or the caller has no scripted step.
    if (context && *context->Play)
        Play(dialog, **context->Play);
    return FALSE;
}

DWORD Flags(unsigned options) {
    // Explorer style and the hook are always on. OFN_NOCHANGEDIR keeps the process's current
    // folder from being changed by the dialog.
    DWORD flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_NOCHANGEDIR;
    if (options & ofHideReadOnly)
        flags |= OFN_HIDEREADONLY;
    if (options & ofPathMustExist)
        flags |= OFN_PATHMUSTEXIST;
    if (options & ofFileMustExist)
        flags |= OFN_FILEMUSTEXIST;
    return flags;
}

} // namespace

CommonDialogParameters DescribeCommonDialog(const FileDialog& dialog) {
    CommonDialogParameters parameters;
    for (const auto& [description, pattern] : dialog.Filters()) {
        // Each description and pattern is ended by a NUL, and a final NUL ends the list; for
        // example, ("Text", "*.txt") gives "Text\0*.txt\0\0". No filters leave the string empty.
        parameters.Filter += description + '\0';
        parameters.Filter += pattern + '\0';
    }
    if (!parameters.Filter.empty())
        parameters.Filter += '\0';
    const std::string folder = platform::ExtractFileDir(dialog.FileName);
    // An explicit initial folder wins; otherwise the folder of the file name is used. When the
    // name has a folder, the dialog gets the name without it; for example, C:\a\b.txt gives folder
    // C:\a and name b.txt.
    parameters.InitialDir = dialog.InitialDir.empty() ? folder : dialog.InitialDir;
    parameters.FileName = folder.empty() ? dialog.FileName : platform::ExtractFileName(dialog.FileName);
    parameters.Title = dialog.Title;
    parameters.DefaultExt = dialog.DefaultExt;
    parameters.Flags = Flags(dialog.Options);
    return parameters;
}

std::optional<std::string> RunCommonFileDialog(const FileDialog& dialog, HWND owner,
                                               const std::optional<FileDialogPlay>& play) {
    const VisualStylesActive styles;
    const CommonDialogParameters parameters = DescribeCommonDialog(dialog);
    std::vector<char> file(FileNameCapacity, '\0');
    // At most capacity minus one characters are copied, so the last char stays a terminator and a
    // longer name is cut.
    parameters.FileName.copy(file.data(), file.size() - 1);
    HookContext context{&play};

    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    // Empty strings are given as null so that the dialog uses its own defaults.
    ofn.lpstrFilter = parameters.Filter.empty() ? nullptr : parameters.Filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = DWORD(file.size());
    ofn.lpstrInitialDir = parameters.InitialDir.empty() ? nullptr : parameters.InitialDir.c_str();
    ofn.lpstrTitle = parameters.Title.empty() ? nullptr : parameters.Title.c_str();
    ofn.lpstrDefExt = parameters.DefaultExt.empty() ? nullptr : parameters.DefaultExt.c_str();
    ofn.Flags = parameters.Flags;
    ofn.lpfnHook = Hook;
    ofn.lCustData = LPARAM(&context);

    // The model's kind picks the open or the save dialog; both fill file with the chosen path.
    const BOOL chosen = dialog.GetKind() == FileDialog::Kind::Open ? GetOpenFileNameA(&ofn) : GetSaveFileNameA(&ofn);
    if (chosen)
        return std::string(file.data());
    // A false return with a zero extended error means the user cancelled; any other code means the
    // dialog could not be shown.
    if (const DWORD error = CommDlgExtendedError())
        throw std::runtime_error("the file dialog \"" + dialog.Name() + "\" cannot be shown (system error " +
                                 std::to_string(error) + ")");
    return std::nullopt;
}

} // namespace platform::forms::win32
