// The Windows driver: forms shown modally as real windows, worked through its message loop, with dialog scripts
// played on those windows by window messages.
#include "platform/win32/forms/Win32Driver.h"
#include "../forms/LoggingDialog.h"
#include "WindowTesting.h"
#include "platform/forms/MessageDialog.h"
#include "platform/forms/ScriptedDriver.h"
#include "platform/win32/Handles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>

using namespace platform::forms;
using namespace forms_win32_testing;
using platform::forms::win32::Win32Driver;

namespace {

// Pictures is empty unless a test passes a folder. The message box test gives one and then reads
// the bitmap the driver writes there.
std::unique_ptr<Win32Driver> OnWindows(const std::string& script, const std::string& pictures = {}) {
    return std::make_unique<Win32Driver>(ActionScript(script), pictures);
}

// Caption is a reference, which is fine only while the string it names outlives the search, as in
// FormWindowExists.
struct CaptionSearch {
    const std::string& Caption;
    bool Found = false;
};

// Window enumeration calls back with the system's convention (stdcall on 32-bit Windows), which no lambda has.
BOOL CALLBACK FindFormWithCaption(HWND window, LPARAM context) {
    // Context is the address of the CaptionSearch that FormWindowExists passes as its LPARAM.
    auto& search = *reinterpret_cast<CaptionSearch*>(context);
    char className[64] = {};
    char text[256] = {};
    // Both buffers start zeroed and are passed with their sizes, so longer names and captions
    // arrive truncated but still end in a null.
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, text, sizeof text);
    search.Found = std::strcmp(className, win32::FormWindowClass()) == 0 && search.Caption == text;
    // Returning FALSE on a match stops the walk, so Found stays true; each window that fails to
    // match overwrites it with false.
    return !search.Found;
}

// A form window of this test's own thread with Caption: the tests run side by side on one display, where another
// test program may show a dialog with the same caption.
bool FormWindowExists(const std::string& caption) {
    CaptionSearch search{caption};
    // EnumThreadWindows lists only this thread's windows that have no parent, so controls inside a
    // form are never compared.
    EnumThreadWindows(GetCurrentThreadId(), FindFormWithCaption, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

struct PlayCase {
    const char* Name;
    const char* Script;
    int Result;
    EventLog Events;
};

void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.Name;
}

class ScriptsOnWindows : public ::testing::TestWithParam<PlayCase> {};

// The same events as the model's own tests expect from the same actions.
TEST_P(ScriptsOnWindows, DoWhatTheUsersMouseAndKeysDo) {
    LoggingDialog form;
    // PlayWith gives the modal result, compared with mrOk or mrCancel from the case.
    EXPECT_EQ(form.PlayWith(OnWindows(GetParam().Script)), GetParam().Result);
    EXPECT_EQ(form.Log, GetParam().Events);
    // Once PlayWith returns, every case, including a plain close, must have destroyed the form's
    // window.
    EXPECT_FALSE(FormWindowExists("Logging"));
}

INSTANTIATE_TEST_SUITE_P(
    LoggingDialog, ScriptsOnWindows,
    ::testing::Values(
        PlayCase{"TypingThenClickingTakesTheValueOnLeaving",
                 "set First 42\nclick OK",
                 mrOk,
                 {"change First=42", "exit First", "click OK"}},
        PlayCase{"EnterPressesTheDefaultButtonWithoutMovingTheFocus", "key Enter", mrOk, {"click OK"}},
        PlayCase{"EscapePressesTheCancelButton", "key Escape", mrCancel, {"click Cancel"}},
        PlayCase{"TabFollowsTheTabOrderAndAFocusedButtonTakesEnter",
                 "key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Enter",
                 mrCancel,
                 {"exit First", "exit Second", "exit Box", "exit OK", "click Cancel"}},
        PlayCase{"ACheckBoxDoesNotTakeEnter", "click Box\nkey Enter", mrOk, {"exit First", "click Box on", "click OK"}},
        PlayCase{"CheckingWhatIsCheckedChangesNothing",
                 "check Box on\ncheck Box on\nclose",
                 mrCancel,
                 {"exit First", "click Box on"}},
        PlayCase{"TheCloseBoxPressesNothing", "close", mrCancel, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Win32Driver, AltWithAMarkedLetterWorksThatControl) {
    LoggingDialog form;
    // The user types into First, then presses Alt+B: the loop hands the key to the model.
    form.First.OnChange = [&] {
        form.Log.push_back("change First=" + form.First.Text());
        PostMessageA(GetFocus(), WM_SYSCHAR, 'b', 0);
    };
    // The posted Alt key is handled between "set" and "key Escape". The log shows Box clicked
    // before Cancel.
    EXPECT_EQ(form.PlayWith(OnWindows("set First x\nkey Escape")), mrCancel);
    EXPECT_EQ(form.Log, (EventLog{"change First=x", "exit First", "click Box on", "click Cancel"}));
}

// A form that a host window owns.
struct HostedDialog : LoggingDialog {
    HWND Host;
    explicit HostedDialog(HWND host) : Host(host) {}
    // The base fills in the rest of the parameters first; only the parent is then replaced by the
    // host's window.
    void CreateParams(WindowParams& params) const override {
        LoggingDialog::CreateParams(params);
        params.WndParent = platform::win32::FromHwnd(Host);
    }
};

TEST(Win32Driver, TheHostWindowOwnsTheDialogAndWaitsDisabledWhileDialogsShow) {
    HostWindow host;
    HostedDialog form(host.Handle());
    // "answer Yes" is taken by the message box shown inside Box's click handler, so the actions
    // stay in the script's order.
    auto driver = OnWindows("click Box\nanswer Yes\nclick OK");
    const Win32Driver& playing = *driver;
    HWND owner = nullptr;
    bool hostEnabled = true;
    int answer = mrNone;
    form.Box.OnClick = [&] {
        // The owner and the host's state are read inside the click, while the dialog is still
        // showing.
        owner = GetWindow(playing.Showing()->Dialog(), GW_OWNER);
        hostEnabled = IsWindowEnabled(host.Handle());
        answer = ShowMessageDialog("Overwrite it?", MessageKind::Confirmation, {MessageButton::Yes, MessageButton::No});
    };
    EXPECT_EQ(form.PlayWith(std::move(driver)), mrOk);
    EXPECT_EQ(owner, host.Handle());
    EXPECT_FALSE(hostEnabled);
    EXPECT_EQ(answer, mrYes); // the message box nested in the click took the next action
    // Once the showing has ended, the host is enabled again.
    EXPECT_TRUE(IsWindowEnabled(host.Handle()));
}

// A form with help: its file and a context on one control.
struct HelpDialog : Form {
    Edit& Name = Place(Add<Edit>("Name"), 8, 8, 120, 21);
    HelpDialog() : Form("Helped") {
        SetCaption("Helped");
        SetClientSize(140, 40);
        SetHelpFile("C:\\help\\forms.hlp");
        Name.SetHelpContext(42);
    }
};

TEST(Win32Driver, F1AndTheCaptionsHelpButtonOpenTheControlsTopicExactlyOnce) {
    // A fresh viewer and form for each script, so Calls counts only what that one script opened.
    for (const char* script : {"key F1\nclose", "help Name\nclose"}) {
        SCOPED_TRACE(script);
        const FakeHelpViewer viewer;
        HelpDialog form;
        ScopedDriver driver(OnWindows(script));
        form.ShowModal();
        ASSERT_EQ(viewer.Calls().size(), 1u);
        EXPECT_EQ(viewer.Calls()[0].Command, 1u); // a topic by its context number
        EXPECT_EQ(viewer.Calls()[0].Data, 42);
        EXPECT_EQ(viewer.Calls()[0].File, "C:\\help\\forms.hlp");
    }
}

TEST(Win32Driver, AMessageBoxIsAFormOfItsOwnLayoutAnsweredOnItsButtonsAndPictured) {
    const ScratchFolder pictures;
    ScopedDriver driver(OnWindows("answer No", pictures.Path()));
    EXPECT_EQ(ShowMessageDialog("Save & exit?", MessageKind::Confirmation,
                                {MessageButton::Yes, MessageButton::No, MessageButton::Cancel}),
              mrNo);
    const std::string picture = pictures.Path() + "\\01-MessageDlg.bmp";
    std::ifstream file(picture, std::ios::binary);
    ASSERT_TRUE(file) << picture;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    BITMAPFILEHEADER header;
    BITMAPINFOHEADER info;
    // The file must be longer than both headers, so the two copies below read only bytes that are
    // there.
    ASSERT_GT(bytes.size(), sizeof header + sizeof info);
    std::memcpy(&header, bytes.data(), sizeof header);
    std::memcpy(&info, bytes.data() + sizeof header, sizeof info);
    // 0x4D42 is the bitmap signature "BM" read as a little-endian word.
    EXPECT_EQ(header.bfType, 0x4D42);
    EXPECT_EQ(info.biBitCount, 24);
    EXPECT_GT(info.biWidth, 150);
    // Pixel data starts at bfOffBits and runs to the end of the file, with nothing after it.
    EXPECT_EQ(bytes.size(), header.bfOffBits + info.biSizeImage);
    std::set<std::string> colours; // frame, face, text, icon and buttons: not a blank rectangle
    // Steps three bytes at a time through the pixel data, row padding included, counting the
    // distinct groups it sees.
    for (std::size_t at = header.bfOffBits; at + 3 <= bytes.size(); at += 3)
        colours.insert(bytes.substr(at, 3));
    EXPECT_GT(colours.size(), 8u);

    // The caption as the system draws it, between the title and the caption's buttons: neither left black nor
    // the dialog's face.
    const int stride = (info.biWidth * 3 + 3) / 4 * 4;
    // Y is the middle of the caption bar, below the dialog frame.
    const int y = GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    // Rows are stored bottom up, so screen row y is row biHeight - 1 - y of the file. Each row
    // takes stride bytes: width 151 needs 453 bytes, padded to (453 + 3) / 4 * 4 = 456.
    const std::size_t row = header.bfOffBits + std::size_t(info.biHeight - 1 - y) * std::size_t(stride);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const std::string black(3, '\0');
    // A 24-bit pixel is stored blue, green, red, so the face colour is laid out in that order.
    const std::string faceBytes{char(GetBValue(face)), char(GetGValue(face)), char(GetRValue(face))};
    // Runs from the middle of the bar up to the width of three caption buttons short of the right
    // edge.
    for (int x = info.biWidth / 2; x < info.biWidth - 3 * GetSystemMetrics(SM_CXSIZE); ++x) {
        const std::string pixel = bytes.substr(row + std::size_t(x) * 3, 3);
        ASSERT_NE(pixel, black) << "caption at " << x << "," << y;
        ASSERT_NE(pixel, faceBytes) << "caption at " << x << "," << y;
    }
}

struct ErrorCase {
    const char* Name;
    const char* Script;
    const char* Says;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.Name;
}

class ScriptErrorsOnWindows : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ScriptErrorsOnWindows, EndTheShowingAndNameTheLine) {
    LoggingDialog form;
    // Hiding Second lets the HiddenControl case fail on the script's second line.
    form.Second.SetVisible(false);
    try {
        form.PlayWith(OnWindows(GetParam().Script));
        // Reached only if the script played to the end without throwing.
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        // Only part of the message must match, so other text in it does not matter.
        EXPECT_NE(std::string(e.what()).find(GetParam().Says), std::string::npos) << e.what();
    }
    EXPECT_FALSE(FormWindowExists("Logging"));
}

INSTANTIATE_TEST_SUITE_P(
    LoggingDialog, ScriptErrorsOnWindows,
    ::testing::Values(ErrorCase{"HiddenControl", "set First 1\nset Second 2",
                                "line 2: set Second 2: the edit box \"Second\" is not visible"},
                      ErrorCase{"NoSuchControl", "click Next", "line 1: click Next: form \"Logging\" has no control"},
                      ErrorCase{"ScriptEndsWhileTheFormWaits", "set First 1",
                                "the dialog script ended while form \"Logging\" (Logging) was waiting"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Win32Driver, AnErrorOfAnEventHandlerLeavesShowModalAfterTheWindowsWent) {
    LoggingDialog form;
    // The exception thrown in the handler must come out of PlayWith, and the window must still be
    // destroyed.
    form.Ok.OnClick = [] { throw std::runtime_error("no room on the sheet"); };
    EXPECT_THROW(form.PlayWith(OnWindows("click OK")), std::runtime_error);
    EXPECT_FALSE(FormWindowExists("Logging"));
}

struct ChoiceCase {
    const char* Name;
    bool WithScript;
    const char* Play;
    bool OnWindows;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.Name;
}

class DefaultDriver : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DefaultDriver, IsTheWindowsDriverUnlessAScriptIsPlayedOnTheModel) {
    const ScratchFolder folder;
    const std::string script = folder.MakeFile("play.txt");
    // Passing nullptr deletes the variable, so the NoScript case sees no script at all.
    SetEnvironmentVariableA(DialogScriptVariable, GetParam().WithScript ? script.c_str() : nullptr);
    SetEnvironmentVariableA(DialogPlayVariable, GetParam().Play);
    // Clearing the driver makes CurrentDriver pick one from the environment variables set just
    // above.
    ScopedDriver none(nullptr);
    Driver& driver = CurrentDriver();
    EXPECT_EQ(dynamic_cast<Win32Driver*>(&driver) != nullptr, GetParam().OnWindows);
    EXPECT_EQ(dynamic_cast<ScriptedDriver*>(&driver) != nullptr, !GetParam().OnWindows);
    // Clears the variables and the driver that was chosen, so later tests start with neither.
    SetEnvironmentVariableA(DialogScriptVariable, nullptr);
    SetEnvironmentVariableA(DialogPlayVariable, nullptr);
    SetDriver(nullptr);
}

// Only the value "windows" plays a script on the real windows; without a script the Windows driver
// is used.
INSTANTIATE_TEST_SUITE_P(Environment, DefaultDriver,
                         ::testing::Values(ChoiceCase{"NoScript", false, nullptr, true},
                                           ChoiceCase{"ScriptOnTheModel", true, nullptr, false},
                                           ChoiceCase{"ScriptOnTheWindows", true, "windows", true},
                                           ChoiceCase{"ScriptWithAnotherPlace", true, "model", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
