// What the tests of the Windows driver share: a host main window that owns dialogs, a stand-in for the system's
// help viewer that records every call it gets, a scratch folder, and window geometry as a parent sees it.
#pragma once

#include "platform/Window.h"

#include <windows.h>

#include <string>
#include <vector>

namespace forms_win32_testing {

// A top-level window standing for the host's main window.
class HostWindow {
public:
    HostWindow();
    ~HostWindow();
    HWND Handle() const { return window_; }

private:
    HWND window_;
};

// The system's help viewer as the help call finds it: a top-level window of its class, which every help call sends
// its request to.
class FakeHelpViewer {
public:
    struct Call {
        unsigned Command = 0;
        long Data = 0;
        std::string File;
    };
    FakeHelpViewer();
    ~FakeHelpViewer();
    const std::vector<Call>& Calls() const;

private:
    HWND window_;
};

// A fresh empty folder under the temporary folder, removed with what is in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::string& Path() const { return path_; }
    // Path/Name, made as an empty file.
    std::string MakeFile(const std::string& name) const;

private:
    std::string path_;
};

// Window's rectangle in its parent's client area.
platform::Rect BoundsInParent(HWND window);

std::string WindowText(HWND window);
std::string WindowClass(HWND window);

} // namespace forms_win32_testing
