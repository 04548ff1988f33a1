// Showing a dialog again and again keeps the process's handles where they were: every window, font, brush and
// bitmap a showing makes goes with it.
#include "../forms/LoggingDialog.h"
#include "HandleCount.h"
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
    const Handles before = CountHandles();
    for (int i = 0; i < Showings; ++i)
        GetParam().ShowOnce();
    EXPECT_EQ(CountHandles(), before);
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
