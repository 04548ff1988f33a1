/*
 * Walks the child windows of a dialog and reports, one sentence each, every visible window that
 * reaches past its parent's client area or whose text needs more room than its client area gives.
 * Misfits hands a Walk to CheckWindow through the LPARAM of EnumChildWindows, and CheckWindow
 * gathers the reports in it. NeededRoom picks the measure by window class and style, and
 * WithWindowFont makes every measure in the window's own font. Windows of classes other than Edit,
 * Static and Button are never said to need room.
 */
#include "WindowFit.h"

#include "../forms_win32/WindowTesting.h"

#include <commctrl.h>

#include <sstream>

namespace dialogs_win32_testing {

namespace {

using forms_win32_testing::WindowClass;
using forms_win32_testing::WindowText;
using platform::forms::win32::FormWindow;

// Answers Measure(DC) for a device context of Window with the window's font selected.
template <typename Measure> auto WithWindowFont(HWND window, Measure measure) {
    const HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)));
    const auto measured = measure(dc);
    // The old object goes back into the DC before the DC is released, so the DC is returned with
    // the object it had when it was got.
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return measured;
}

// The room Text takes in Window's font: on one line, or wrapped at Width when Width > 0.
SIZE TextExtent(HWND window, const std::string& text, int wrapWidth = 0) {
    return WithWindowFont(window, [&](HDC dc) {
        // With DT_CALCRECT, DrawTextA draws nothing and only widens or lowers Room to fit the
        // text, so a zero bottom lets the text decide the height, and a zero width grows to the
        // line's width.
        RECT room{0, 0, wrapWidth, 0};
        DrawTextA(dc, text.c_str(), int(text.size()), &room,
                  DT_CALCRECT | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
        return SIZE{room.right - room.left, room.bottom - room.top};
    });
}

int FontHeight(HWND window) {
    return WithWindowFont(window, [](HDC dc) {
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        // One line's height in the window's font, which is all an edit is checked against.
        return int(metrics.tmHeight);
    });
}

// The width and height a window's text needs beside what the system draws round it, zero for none.
SIZE NeededRoom(HWND window) {
    const std::string text = WindowText(window);
    const std::string className = WindowClass(window);
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    RECT client;
    GetClientRect(window, &client);
    // An edit is checked for its height even while it is empty, so that one line of typing always
    // fits.
    if (className == "Edit")
        return {0, FontHeight(window)};
    if (text.empty())
        return {0, 0};
    if (className == "Static") {
        // Only a left-aligned static is wrapped at its own client width, so its answer's height
        // counts the lines it needs; other static styles are measured on one line.
        const bool wraps = (style & SS_TYPEMASK) == SS_LEFT;
        return TextExtent(window, text, wraps ? client.right : 0);
    }
    if (className != "Button")
        return {0, 0};
    SIZE room = TextExtent(window, text);
    // The text is measured on one line, and then what the button's style draws beside it is added.
    switch (style & BS_TYPEMASK) {
    case BS_GROUPBOX:
        room.cx += 2 * GetSystemMetrics(SM_CXEDGE); // the frame's line on either side of the title
        break;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        room.cx += GetSystemMetrics(SM_CXMENUCHECK); // the box or circle before the text
        break;
    default:
        room.cx += 2 * GetSystemMetrics(SM_CXEDGE); // a push button's raised edge
        room.cy += 2 * GetSystemMetrics(SM_CYEDGE);
        break;
    }
    return room;
}

struct Walk {
    const FormWindow& Form;
    std::vector<std::string> Found;
};

std::string NameOf(const FormWindow& form, HWND window) {
    const platform::forms::Control* control = form.ControlOf(window);
    // Windows the form model knows are named by their control's name, and any other window by its
    // class and text.
    return control ? control->Name() : WindowClass(window) + " \"" + WindowText(window) + "\"";
}

BOOL CALLBACK CheckWindow(HWND window, LPARAM data) {
    auto& walk = *reinterpret_cast<Walk*>(data);
    if (!IsWindowVisible(window))
        return TRUE;
    const HWND parent = GetParent(window);
    RECT bounds, room, client;
    GetWindowRect(window, &bounds);
    // The screen rectangle is turned into the parent's client coordinates, where the client
    // rectangle starts at (0, 0), so each window is compared with its own parent and not with the
    // dialog.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
    GetClientRect(parent, &room);
    if (bounds.left < room.left || bounds.top < room.top || bounds.right > room.right || bounds.bottom > room.bottom) {
        std::ostringstream misfit;
        misfit << NameOf(walk.Form, window) << " at (" << bounds.left << ", " << bounds.top << ")-(" << bounds.right
               << ", " << bounds.bottom << ") reaches past " << NameOf(walk.Form, parent) << "'s client area ("
               << room.right << " x " << room.bottom << ")";
        walk.Found.push_back(misfit.str());
    }
    GetClientRect(window, &client);
    // A client rectangle starts at (0, 0), so right and bottom are the width and height the text
    // actually gets.
    if (const SIZE needed = NeededRoom(window); needed.cx > client.right || needed.cy > client.bottom) {
        std::ostringstream misfit;
        misfit << NameOf(walk.Form, window) << "'s text \"" << WindowText(window) << "\" needs " << needed.cx << " x "
               << needed.cy << " in " << client.right << " x " << client.bottom;
        walk.Found.push_back(misfit.str());
    }
    return TRUE;
}

} // namespace

std::vector<std::string> Misfits(const FormWindow& window) {
    Walk walk{window, {}};
    // Walk stays on this frame for the whole enumeration, because EnumChildWindows returns only
    // after its last callback.
    EnumChildWindows(window.Dialog(), CheckWindow, reinterpret_cast<LPARAM>(&walk));
    return walk.Found;
}

} // namespace dialogs_win32_testing
