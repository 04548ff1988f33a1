// Where every driver is called: a dialog-script error leaving the outermost dialog is noted with the system, whatever
// ended the dialogs shown before it.
#include "platform/forms/Driver.h"
#include "platform/DialogNotes.h"
#include "platform/forms/ActionScript.h"
#include "platform/forms/FileDialog.h"
#include "platform/forms/Form.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace platform::forms;

namespace {

// A driver that ends every dialog with the failure it is given.
class FailingDriver : public Driver {
public:
    explicit FailingDriver(std::function<void()> fail) : fail_(std::move(fail)) {}
    // Every form shown through this driver ends in the given failure, so ShowModal never returns
    // normally.
    void RunModal(Form&) override { fail_(); }
    std::optional<std::string> RunFileDialog(const FileDialog&) override {
        fail_();
        return std::nullopt;
    }

private:
    std::function<void()> fail_;
};

// The driver is scoped to this one showing, so each dialog in a test gets a fresh driver.
void ShowFailing(const std::function<void()>& fail) {
    ScopedDriver driver(std::make_unique<FailingDriver>(fail));
    Form form("Failing");
    EXPECT_ANY_THROW(form.ShowModal());
}

struct OtherFailure {
    const char* Name;
    std::function<void()> Fail;
};

class ScriptErrorNotes : public ::testing::TestWithParam<OtherFailure> {
protected:
    // Notes left by earlier tests are taken and dropped, so the expectation sees only this test's
    // notes.
    void SetUp() override { platform::TakeDialogNotes(); }
};

TEST_P(ScriptErrorNotes, AreMadeAfterADialogEndedByAnotherFailure) {
    // The first dialog ends with a failure that is no ScriptError; only the second dialog's
    // ScriptError may be noted, so the earlier failure must leave no note and must not stop the
    // later one.
    ShowFailing(GetParam().Fail);
    ShowFailing([] { throw ScriptError("line 1: click Nope: no such control"); });
    EXPECT_EQ(platform::TakeDialogNotes(),
              (std::vector<platform::DialogNote>{
                  {platform::DialogNoteKind::ScriptError, "line 1: click Nope: no such control"}}));
}

// One case throws a standard exception and one an int, and each test is named by the case's Name.
INSTANTIATE_TEST_SUITE_P(Failures, ScriptErrorNotes,
                         ::testing::Values(OtherFailure{"AHandlersError",
                                                        [] { throw std::runtime_error("the handler failed"); }},
                                           OtherFailure{"AnExceptionOfNoStandardType", [] { throw 42; }}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
