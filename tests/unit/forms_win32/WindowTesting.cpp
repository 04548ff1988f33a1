/*
 * Provides the Win32 fixtures for the driver tests. Each fixture window comes from registering a
 * class and creating an overlapped 640x480 top-level window. The fake help viewer's window
 * procedure turns tagged WM_COPYDATA requests into entries of one process-wide list, and each new
 * viewer clears that list. The scratch folder borrows a unique name from the temp-file API and
 * removes its tree on destruction, ignoring errors. The free helpers read a window's bounds in
 * parent coordinates, its text and its class name.
 */
#include "WindowTesting.h"

#include <filesystem>
#include <fstream>

namespace forms_win32_testing {

namespace {

constexpr const char* HostClass = "TessellonTestHost";
constexpr const char* HelpViewerClass = "MS_WINHELP"; // the class the system's help call looks for
constexpr ULONG_PTR HelpRequestTag = 0xA1DE505;       // marks the help call's data

// The request the help call sends.
#pragma pack(push, 1)
struct HelpMessage {
    WORD Size;
    WORD Command;
    LONG Data;
    LONG Reserved;
    WORD FileOffset;
    WORD DataOffset;
};
#pragma pack(pop)

// A function-local static, so the window procedure, which has no object, and every FakeHelpViewer
// share one list.
std::vector<FakeHelpViewer::Call>& RecordedCalls() {
    static std::vector<FakeHelpViewer::Call> calls;
    return calls;
}

LRESULT CALLBACK HelpViewerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COPYDATA)
        return DefWindowProcA(window, message, wParam, lParam);
    const auto& copy = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    // Copies carrying any other tag still get TRUE but are not recorded.
    if (copy.dwData == HelpRequestTag) {
        const auto& request = *static_cast<const HelpMessage*>(copy.lpData);
        const char* base = static_cast<const char*>(copy.lpData);
        RecordedCalls().push_back(
            {request.Command, long(request.Data), request.FileOffset ? base + request.FileOffset : ""});
    }
    return TRUE;
}

HWND MakeTopLevel(const char* className, WNDPROC procedure) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    // The result is ignored: registering a class a second time fails, but CreateWindowExA still
    // finds the class registered earlier.
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, className, className, WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

} // namespace

HostWindow::HostWindow() : window_(MakeTopLevel(HostClass, DefWindowProcA)) {
    ShowWindow(window_, SW_SHOWNORMAL);
}

HostWindow::~HostWindow() {
    DestroyWindow(window_);
}

FakeHelpViewer::FakeHelpViewer() : window_(MakeTopLevel(HelpViewerClass, HelpViewerProc)) {
    // Only calls made after the newest viewer was built are seen, because they all share this one
    // list.
    RecordedCalls().clear();
}

FakeHelpViewer::~FakeHelpViewer() {
    DestroyWindow(window_);
}

const std::vector<FakeHelpViewer::Call>& FakeHelpViewer::Calls() const {
    return RecordedCalls();
}

ScratchFolder::ScratchFolder() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    char unique[MAX_PATH];
    // With a zero unique number the call creates an empty file to claim the name; that file is
    // deleted and a folder is made under the same name.
    GetTempFileNameA(temp, "tfw", 0, unique);
    DeleteFileA(unique);
    CreateDirectoryA(unique, nullptr);
    path_ = unique;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::MakeFile(const std::string& name) const {
    const std::string path = path_ + "\\" + name;
    // The temporary stream creates or truncates the file and closes it at the end of the
    // statement.
    std::ofstream(path).flush();
    return path;
}

platform::Rect BoundsInParent(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    // The RECT is treated as two POINTs, its corners, and both are mapped from screen to the
    // parent's client coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
}

std::string WindowText(HWND window) {
    // The extra character makes room for the terminating NUL; the resize then keeps only the count
    // actually copied.
    std::string text(std::size_t(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(std::size_t(GetWindowTextA(window, text.data(), int(text.size()))));
    return text;
}

std::string WindowClass(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

} // namespace forms_win32_testing
