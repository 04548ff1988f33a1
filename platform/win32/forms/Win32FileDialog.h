// Open and save dialogs through the system's common file dialogs.
#pragma once

#include "platform/forms/FileDialog.h"

#include <windows.h>

#include <optional>
#include <string>

namespace platform::forms::win32 {

// What the common dialog is given for a model's file dialog.
struct CommonDialogParameters {
    std::string Filter;     // description and pattern of each pair, each ended by a NUL, the whole by a second
    std::string InitialDir; // the model's folder, else the folder of its file name
    std::string FileName;   // the model's file name without that folder
    std::string Title;
    std::string DefaultExt;
    DWORD Flags = 0; // the model's options as the system's flags
};
CommonDialogParameters DescribeCommonDialog(const FileDialog& dialog);

// What a script does on the dialog's window once it has initialised: type FileName and press Open or Save, or
// press Cancel.
struct FileDialogPlay {
    bool Cancel = false;
    std::string FileName;
};

// Runs the system's open or save dialog for Dialog, owned by Owner and placed where the model's dialogs appear.
// The file chosen, or nullopt when the dialog was cancelled; std::runtime_error when the system cannot show it.
std::optional<std::string> RunCommonFileDialog(const FileDialog& dialog, HWND owner,
                                               const std::optional<FileDialogPlay>& play);

} // namespace platform::forms::win32
