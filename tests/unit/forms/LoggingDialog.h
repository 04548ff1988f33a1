// A dialog with two edits, a check box and OK (default) / Cancel (cancel) buttons, each with room for a window;
// every event is logged. The model's tests and the window driver's tests play the same actions on it.
#pragma once

#include "platform/forms/Controls.h"
#include "platform/forms/Driver.h"
#include "platform/forms/Form.h"

#include <memory>
#include <string>
#include <vector>

using EventLog = std::vector<std::string>;

struct LoggingDialog : platform::forms::Form {
    EventLog Log;
    platform::forms::Edit& First = Place(Add<platform::forms::Edit>("First"), 8, 8, 120, 21);
    platform::forms::Edit& Second = Place(Add<platform::forms::Edit>("Second"), 8, 36, 120, 21);
    platform::forms::CheckBox& Box = Place(Add<platform::forms::CheckBox>("Box"), 8, 64, 120, 17);
    platform::forms::Button& Ok = Place(Add<platform::forms::Button>("OK"), 8, 90, 75, 25);
    platform::forms::Button& Cancel = Place(Add<platform::forms::Button>("Cancel"), 90, 90, 75, 25);

    LoggingDialog() : Form("Logging") {
        using namespace platform::forms;
        SetCaption("Logging");
        SetClientSize(180, 125);
        Box.SetCaption("&Box");
        Ok.SetCaption("OK");
        Ok.SetModalResult(mrOk);
        Ok.SetDefault(true);
        Cancel.SetCaption("Cancel");
        Cancel.SetModalResult(mrCancel);
        Cancel.SetCancel(true);
        for (Control* c : {static_cast<Control*>(&First), static_cast<Control*>(&Second), static_cast<Control*>(&Box),
                           static_cast<Control*>(&Ok), static_cast<Control*>(&Cancel)})
            c->OnExit = [this, c] { Log.push_back("exit " + c->Name()); };
        First.OnChange = [this] { Log.push_back("change First=" + First.Text()); };
        Box.OnClick = [this] { Log.push_back(std::string("click Box ") + (Box.Checked() ? "on" : "off")); };
        Ok.OnClick = [this] { Log.push_back("click OK"); };
        Cancel.OnClick = [this] { Log.push_back("click Cancel"); };
    }

    // Shows the dialog modally with Driver playing the user; answers the modal result.
    int PlayWith(std::unique_ptr<platform::forms::Driver> driver) {
        platform::forms::ScopedDriver scoped(std::move(driver));
        return ShowModal();
    }
};
