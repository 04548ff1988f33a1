// Showing a dialog again and again keeps the process's handles where they were: every window, font, brush and
// bitmap a showing makes goes with it.
#include "../forms/LoggingDialog.h"
#include "SamplerForm.h"
#include "platform/forms/MessageDialog.h"
#include "platform/win32/forms/Win32Driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace platform::forms;
using namespace forms_win32_testing;

namespace {

constexpr int Showings = 100;
// Wine takes a GDI handle by its index in the process's handle table alone, which lets the table be counted.
constexpr unsigned GdiHandleIndexes = 0x10000;

struct Handles {
    DWORD Gdi = 0;
    DWORD User = 0;
    int ThreadWindows = 0;
    friend bool operator==(const Handles&, const Handles&) = default;
};

void PrintTo(const Handles& h, std::ostream* os) {
    *os << "GDI " << h.Gdi << ", USER " << h.User << ", windows of the thread " << h.ThreadWindows;
}

BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    EnumChildWindows(window, CountWindow, count);
    return TRUE;
}

// The system's counts of the process's objects; where it keeps none (wine), the GDI handle table's live entries.
Handles Count() {
    Handles counted;
    counted.Gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    counted.User = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    if (counted.Gdi == 0)
        for (unsigned index = 1; index < GdiHandleIndexes; ++index)
            counted.Gdi += GetObjectType(reinterpret_cast<HGDIOBJ>(static_cast<ULONG_PTR>(index))) != 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&counted.ThreadWindows));
    return counted;
}

std::unique_ptr<win32::Win32Driver> OnWindows(const std::string& script) {
    return std::make_unique<win32::Win32Driver>(ActionScript(script));
}

struct FormCase {
    const char* Name;
    std::function<void()> ShowOnce;
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.Name;
}

class ShowingAgainAndAgain : public ::testing::TestWithParam<FormCase> {};

TEST_P(ShowingAgainAndAgain, LeavesTheHandlesWhereTheyWere) {
    GetParam().ShowOnce(); // what the first showing sets up for good: window classes, the system's font cache
    const Handles before = Count();
    for (int i = 0; i < Showings; ++i)
        GetParam().ShowOnce();
    EXPECT_EQ(Count(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ShowingAgainAndAgain,
    ::testing::Values(
        FormCase{"EveryKindOfControl",
                 [] {
                     Sampler form;
                     ScopedDriver driver(OnWindows("key Tab\nclose"));
                     form.ShowModal();
                 }},
        FormCase{"EditBoxesAndButtons",
                 [] {
                     LoggingDialog form;
                     form.PlayWith(OnWindows("set First x\ncheck Box on\nclick OK"));
                 }},
        FormCase{
            "AMessageBox",
            [] {
                ScopedDriver driver(OnWindows("answer Yes"));
                ShowMessageDialog("Overwrite it?", MessageKind::Confirmation, {MessageButton::Yes, MessageButton::No});
            }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
